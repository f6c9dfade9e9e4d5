#pragma once

#include <memory>

#include "gx/base/GxObject.h"

namespace gx {

// Names shared by the shader sources and the code that feeds them.
inline constexpr const char* kGxAttributeNamePosition = "a_position";
inline constexpr const char* kGxAttributeNameColor = "a_color";
inline constexpr const char* kGxAttributeNameTexCoord = "a_texCoord";
inline constexpr const char* kGxUniformMVPMatrix = "u_MVPMatrix";
inline constexpr const char* kGxUniformSampler = "u_texture";
inline constexpr const char* kGxUniformColor = "u_color";
inline constexpr const char* kGxUniformPointSize = "u_pointSize";
inline constexpr const char* kGxUniformAlphaTestValue = "u_alpha_value";

// One linked GL program with a cache of the uniform values last sent, so that
// sending an unchanged value costs no GL call. Build it with
// initWithVertexShaderByteArray, addAttribute for each attribute, link and
// updateUniforms.
class GxGLProgram : public GxObject {
 public:
  GxGLProgram();
  ~GxGLProgram() override;

  // Creates the program and compiles and attaches each source that is not
  // null. False (the compiler's log is printed) when a source does not compile.
  bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
  // Binds an attribute name to a slot; call before link.
  void addAttribute(const char* name, unsigned index);
  // Links and frees the shaders. False (the linker's log is printed) when the
  // program does not link.
  bool link();
  // Looks up the built-in uniforms, makes the program current and points the
  // sampler at texture unit 0.
  void updateUniforms();
  // Makes the program current through the GL state cache.
  void use();

  // Each sends the value only when it differs from the one last sent to that
  // location of this program. The program must be current.
  void setUniformLocationWith1i(int location, int value);
  void setUniformLocationWith1f(int location, float value);
  void setUniformLocationWith4fv(int location, const float* values, unsigned count);
  void setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned count);
  // Sends projection × model-view from the matrix stacks to "u_MVPMatrix".
  void setUniformsForBuiltins();

  unsigned getProgram() const { return m_uProgram; }
  int getMVPMatrixLocation() const { return m_nMVPMatrixLocation; }
  int getSamplerLocation() const { return m_nSamplerLocation; }

 private:
  struct UniformCache;
  bool compileShader(unsigned* shader, unsigned type, const char* source);
  // True when the bytes differ from those last sent to the location (and
  // stores them).
  bool updateUniformLocation(int location, const void* data, unsigned bytes);

  unsigned m_uProgram = 0;
  unsigned m_uVertShader = 0;
  unsigned m_uFragShader = 0;
  int m_nMVPMatrixLocation = -1;
  int m_nSamplerLocation = -1;
  std::unique_ptr<UniformCache> m_pUniforms;
};

}  // namespace gx
