#version 300 es
precision mediump float;
// The core's explosion flash: a soft-edged white disc over the whole screen, centred on
// the core (_Center, viewport units) and growing with _Radius (in screen heights, so
// the disc stays round on any aspect ratio).
in vec2 v_TexCoord;
in vec4 v_Color;
uniform float _AspectRatio;
uniform vec4 _Center;
uniform float _Radius;
uniform float _Alpha;
out vec4 fragColor;

void main() {
    vec2 d = v_TexCoord - _Center.xy;
    d.x *= _AspectRatio;
    float edge = max(_Radius * 0.35, 0.001);
    float inside = 1.0 - smoothstep(_Radius - edge, _Radius, length(d));
    fragColor = vec4(v_Color.rgb, v_Color.a * clamp(_Alpha, 0.0, 1.0) * inside);
}
