#version 300 es
precision mediump float;
// Block glow post-process: the camera's image plus, for each of four glow groups, its
// mask blurred into a halo, tinted and scaled by intensity and the pulse. A group that
// was never set up has intensity 0 and adds nothing (its unset mask reads white).
// _GlowEnabled marks a pulsing group: only those follow _GlowAmount.
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform sampler2D _GlowTex0;
uniform sampler2D _GlowTex1;
uniform sampler2D _GlowTex2;
uniform sampler2D _GlowTex3;
uniform vec4 _GlowColor0;
uniform vec4 _GlowColor1;
uniform vec4 _GlowColor2;
uniform vec4 _GlowColor3;
uniform float _GlowBlur0;
uniform float _GlowBlur1;
uniform float _GlowBlur2;
uniform float _GlowBlur3;
uniform float _GlowIntensity0;
uniform float _GlowIntensity1;
uniform float _GlowIntensity2;
uniform float _GlowIntensity3;
uniform float _GlowEnabled0;
uniform float _GlowEnabled1;
uniform float _GlowEnabled2;
uniform float _GlowEnabled3;
uniform float _GlowAmount0;
uniform float _GlowAmount1;
uniform float _GlowAmount2;
uniform float _GlowAmount3;
out vec4 fragColor;

// Blur radius per unit of _GlowBlur, in mask texture units (the masks are 1024 wide).
const float kTexel = 4.0 / 1024.0;

float Blurred(sampler2D mask, vec2 uv, float blur) {
    float r = max(blur, 0.0) * kTexel;
    float sum = texture(mask, uv).a * 0.2;
    // Two rings of eight taps: a soft halo without a separate blur pass.
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398;
        vec2 d = vec2(cos(a), sin(a));
        sum += texture(mask, uv + d * r * 0.5).a * 0.06;
        sum += texture(mask, uv + d * r).a * 0.04;
    }
    return sum;
}

vec3 Glow(sampler2D mask, vec2 uv, vec4 color, float blur, float intensity, float enabled, float amount) {
    if (intensity <= 0.0) return vec3(0.0);
    float pulse = enabled > 0.5 ? clamp(amount, 0.0, 1.0) : 1.0;
    return color.rgb * color.a * intensity * pulse * Blurred(mask, uv, blur);
}

void main() {
    vec2 uv = v_TexCoord;
    vec4 image = texture(_MainTex, uv);
    vec3 glow = Glow(_GlowTex0, uv, _GlowColor0, _GlowBlur0, _GlowIntensity0, _GlowEnabled0, _GlowAmount0);
    glow += Glow(_GlowTex1, uv, _GlowColor1, _GlowBlur1, _GlowIntensity1, _GlowEnabled1, _GlowAmount1);
    glow += Glow(_GlowTex2, uv, _GlowColor2, _GlowBlur2, _GlowIntensity2, _GlowEnabled2, _GlowAmount2);
    glow += Glow(_GlowTex3, uv, _GlowColor3, _GlowBlur3, _GlowIntensity3, _GlowEnabled3, _GlowAmount3);
    fragColor = vec4(image.rgb + glow, 1.0);
}
