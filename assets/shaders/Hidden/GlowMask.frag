#version 300 es
precision mediump float;
// Glow mask: a block of a glowing layer as plain white where it is solid, from the
// same values as its own shader (texture variant, damage stage, cut edges), so the
// glow follows what is left of the block.
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _LeftSide;
uniform sampler2D _RightSide;
uniform sampler2D _TopSide;
uniform sampler2D _BottomSide;
uniform float _MainTexUv;
uniform float _UvStart;
uniform float _UseLeftSide;
uniform float _UseRightSide;
uniform float _UseTopSide;
uniform float _UseBottomSide;
out vec4 fragColor;

const float kQuarter = 0.25;

vec2 Quarter(vec2 uv, float start) {
    return vec2(start + clamp(uv.x, 0.0, 1.0) * kQuarter, uv.y);
}

float SideCut(sampler2D side, float use, vec2 uv) {
    return mix(1.0, texture(side, uv).a, step(0.5, use));
}

void main() {
    vec2 uv = v_TexCoord;
    float alpha = texture(_MainTex, Quarter(uv, _MainTexUv)).a * v_Color.a;
    alpha *= texture(_MaskTex, Quarter(uv, _UvStart)).a;
    alpha *= SideCut(_LeftSide, _UseLeftSide, uv);
    alpha *= SideCut(_RightSide, _UseRightSide, uv);
    alpha *= SideCut(_TopSide, _UseTopSide, uv);
    alpha *= SideCut(_BottomSide, _UseBottomSide, uv);
    fragColor = vec4(1.0, 1.0, 1.0, alpha);
}
