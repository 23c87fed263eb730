#version 300 es
precision mediump float;
// One piece of an exploding sprite: the particle's colour holds its grid cell (r the
// left edge, g the bottom edge); the quad shows that cell of the sheet, masked by the
// optional mask, and fades with the particle's alpha.
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform float _DimensionsX;
uniform float _DimensionsY;
out vec4 fragColor;

void main() {
    vec2 cell = vec2(1.0 / max(_DimensionsX, 1.0), 1.0 / max(_DimensionsY, 1.0));
    vec2 uv = v_Color.rg + clamp(v_TexCoord, 0.0, 1.0) * cell;
    vec4 c = texture(_MainTex, uv);
    fragColor = vec4(c.rgb, c.a * texture(_MaskTex, uv).a * v_Color.a);
}
