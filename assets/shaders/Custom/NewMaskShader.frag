#version 300 es
precision mediump float;
// Planet block: layer texture, cut by the destruction mask and its side masks,
// painted with a vertical gradient and flashed on hits.
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform vec4 _PaintColor;
uniform vec4 _GradientColor1;
uniform vec4 _GradientColor2;
uniform vec4 _FlashColor;
uniform float _FlashAmount;
uniform float _MaskAmount;
out vec4 fragColor;
void main() {
    vec4 base = texture(_MainTex, v_TexCoord) * v_Color * _Color;
    vec4 gradient = mix(_GradientColor2, _GradientColor1, v_TexCoord.y);
    vec3 painted = base.rgb * _PaintColor.rgb * gradient.rgb;
    float mask = mix(1.0, texture(_MaskTex, v_TexCoord).a, clamp(_MaskAmount, 0.0, 1.0));
    vec3 flashed = mix(painted, _FlashColor.rgb, clamp(_FlashAmount, 0.0, 1.0) * _FlashColor.a);
    fragColor = vec4(flashed, base.a * mask);
}
