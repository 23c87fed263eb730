#version 300 es
precision mediump float;
// Planet block. The layer texture holds four variants side by side (_MainTexUv picks
// one); the destruction mask holds four damage stages side by side (_UvStart picks
// one). Side masks cut the edges that broken neighbours expose. Unset textures are
// white and unset colours white, so a bare material draws the plain texture.
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _LeftSide;
uniform sampler2D _RightSide;
uniform sampler2D _TopSide;
uniform sampler2D _BottomSide;
uniform sampler2D _SparkleTex;
uniform sampler2D _NoiseTex;
uniform vec4 _Color;
uniform vec4 _PaintColor;
uniform vec4 _GradientColor1;
uniform vec4 _GradientColor2;
uniform vec4 _FlashColor;
uniform vec4 _SparkleColor;
uniform vec4 _GlintColor;
uniform float _MainTexUv;
uniform float _UvStart;
uniform float _UseLeftSide;
uniform float _UseRightSide;
uniform float _UseTopSide;
uniform float _UseBottomSide;
uniform float _FlashIntensity;
uniform float _EnableSparkle;
uniform float _SparkleSpeed;
uniform float _SparkleIntensity;
uniform float _EnableFluid;
uniform float _FluidStrength;
uniform float _Amount;
uniform float _GlintWidth;
uniform float _GlintIntensity;
uniform float _GlintHeight;
uniform float _GlintLowLevel;
uniform float _GlintHighLevel;
uniform float _Time;
out vec4 fragColor;

const float kQuarter = 0.25;

// One quarter of a strip texture; the sprite's own coordinates span 0..1.
vec2 Quarter(vec2 uv, float start) {
    return vec2(start + clamp(uv.x, 0.0, 1.0) * kQuarter, uv.y);
}

float SideCut(sampler2D side, float use, vec2 uv) {
    return mix(1.0, texture(side, uv).a, step(0.5, use));
}

void main() {
    vec2 uv = v_TexCoord;
    if (_EnableFluid > 0.5) {
        // Liquids ripple: the noise pushes the lookup a little.
        vec2 noise = texture(_NoiseTex, uv + vec2(_Time * 0.05)).rg - 0.5;
        uv += noise * _FluidStrength;
    }
    vec4 base = texture(_MainTex, Quarter(uv, _MainTexUv)) * v_Color * _Color;

    vec4 gradient = mix(_GradientColor2, _GradientColor1, clamp(v_TexCoord.y, 0.0, 1.0));
    vec3 color = base.rgb * _PaintColor.rgb * gradient.rgb;

    if (_EnableSparkle > 0.5) {
        vec2 sparkleUv = v_TexCoord + vec2(_Time * _SparkleSpeed, 0.0);
        color += texture(_SparkleTex, sparkleUv).rgb * _SparkleColor.rgb * _SparkleIntensity;
    }

    // Glint: a soft slanted band that crosses the block while _Amount runs from
    // _GlintLowLevel to _GlintHighLevel; outside that range (at rest, 0 or 1) it is gone.
    float glintWidth = max(_GlintWidth, 0.001);
    float span = max(_GlintHighLevel - _GlintLowLevel, 0.001);
    float sweep = clamp((_Amount - _GlintLowLevel) / span, 0.0, 1.0);
    float glintOn = step(_GlintLowLevel, _Amount) * step(_Amount, _GlintHighLevel) * step(0.0001, _Amount);
    float across = v_TexCoord.x + (v_TexCoord.y - 0.5) * _GlintHeight;
    float band = 1.0 - smoothstep(0.0, glintWidth, abs(across - mix(-glintWidth, 1.0 + glintWidth, sweep)));
    color += _GlintColor.rgb * _GlintColor.a * band * _GlintIntensity * glintOn;

    color = mix(color, _FlashColor.rgb, clamp(_FlashIntensity, 0.0, 1.0) * _FlashColor.a);

    float alpha = base.a * texture(_MaskTex, Quarter(v_TexCoord, _UvStart)).a;
    alpha *= SideCut(_LeftSide, _UseLeftSide, v_TexCoord);
    alpha *= SideCut(_RightSide, _UseRightSide, v_TexCoord);
    alpha *= SideCut(_TopSide, _UseTopSide, v_TexCoord);
    alpha *= SideCut(_BottomSide, _UseBottomSide, v_TexCoord);
    fragColor = vec4(color, alpha);
}
