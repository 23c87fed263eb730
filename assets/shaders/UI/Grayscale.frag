#version 300 es
precision mediump float;
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_TexCoord) * v_Color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), c.a) * _Color;
}
