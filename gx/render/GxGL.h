#pragma once

#include <cstdint>

// The engine's one way to OpenGL ES 2.0. Every GL call of the engine goes
// through GxGL so that tests and the statistics display can count what reaches
// the GL: draw calls, state changes and every call by kind.
//
// The types are the plain types behind the GL typedefs (GLenum = unsigned,
// GLint/GLsizei = int, GLfloat = float, GLboolean = unsigned char,
// GLsizeiptr/GLintptr = long), so this header needs no GL header; callers take
// the GL_* constants from <GLES2/gl2.h> in their .cpp file.
//
// Adding a call: one GxGLCall entry (before kCount), one declaration here and
// a definition in GxGL.cpp that counts it as a draw, a state change or another
// call.

namespace gx {

enum class GxGLCall : unsigned char {
  // Draws.
  DrawArrays,
  DrawElements,
  // State changes.
  ActiveTexture,
  BindBuffer,
  BindFramebuffer,
  BindRenderbuffer,
  BindTexture,
  BlendFunc,
  ClearColor,
  ClearDepthf,
  ClearStencil,
  DepthMask,
  Disable,
  DisableVertexAttribArray,
  Enable,
  EnableVertexAttribArray,
  PixelStorei,
  Scissor,
  TexParameteri,
  Uniform1f,
  Uniform1i,
  Uniform4fv,
  UniformMatrix4fv,
  UseProgram,
  VertexAttribPointer,
  Viewport,
  // Other calls: clearing, objects, data, queries.
  AttachShader,
  BindAttribLocation,
  BufferData,
  BufferSubData,
  CheckFramebufferStatus,
  Clear,
  CompileShader,
  CompressedTexImage2D,
  CreateProgram,
  CreateShader,
  DeleteBuffers,
  DeleteFramebuffers,
  DeleteProgram,
  DeleteRenderbuffers,
  DeleteShader,
  DeleteTextures,
  Finish,
  Flush,
  FramebufferRenderbuffer,
  FramebufferTexture2D,
  GenBuffers,
  GenFramebuffers,
  GenRenderbuffers,
  GenTextures,
  GenerateMipmap,
  GetError,
  GetFloatv,
  GetIntegerv,
  GetProgramInfoLog,
  GetProgramiv,
  GetShaderInfoLog,
  GetShaderiv,
  GetString,
  GetUniformLocation,
  LinkProgram,
  ReadPixels,
  RenderbufferStorage,
  ShaderSource,
  TexImage2D,
  TexSubImage2D,
  // Textures, shaders and atlases: vertex array objects (OES extension).
  BindVertexArray,
  DeleteVertexArrays,
  GenVertexArrays,
  kCount
};

class GxGL {
 public:
  // Draws.
  static void drawArrays(unsigned mode, int first, int count);
  static void drawElements(unsigned mode, int count, unsigned type, const void* indices);

  // State changes.
  static void activeTexture(unsigned texture);
  static void bindBuffer(unsigned target, unsigned buffer);
  static void bindFramebuffer(unsigned target, unsigned framebuffer);
  static void bindRenderbuffer(unsigned target, unsigned renderbuffer);
  static void bindTexture(unsigned target, unsigned texture);
  static void blendFunc(unsigned source, unsigned destination);
  static void clearColor(float red, float green, float blue, float alpha);
  static void clearDepthf(float depth);
  static void clearStencil(int stencil);
  static void depthMask(bool enabled);
  static void disable(unsigned capability);
  static void disableVertexAttribArray(unsigned index);
  static void enable(unsigned capability);
  static void enableVertexAttribArray(unsigned index);
  static void pixelStorei(unsigned name, int value);
  static void scissor(int x, int y, int width, int height);
  static void texParameteri(unsigned target, unsigned name, int value);
  static void uniform1f(int location, float value);
  static void uniform1i(int location, int value);
  static void uniform4fv(int location, int count, const float* values);
  static void uniformMatrix4fv(int location, int count, bool transpose, const float* values);
  static void useProgram(unsigned program);
  static void vertexAttribPointer(unsigned index, int size, unsigned type, bool normalized,
                                  int stride, const void* pointer);
  static void viewport(int x, int y, int width, int height);

  // Other calls.
  static void attachShader(unsigned program, unsigned shader);
  static void bindAttribLocation(unsigned program, unsigned index, const char* name);
  static void bufferData(unsigned target, long size, const void* data, unsigned usage);
  static void bufferSubData(unsigned target, long offset, long size, const void* data);
  static unsigned checkFramebufferStatus(unsigned target);
  static void clear(unsigned mask);
  static void compileShader(unsigned shader);
  static void compressedTexImage2D(unsigned target, int level, unsigned internalFormat, int width,
                                   int height, int border, int imageSize, const void* data);
  static unsigned createProgram();
  static unsigned createShader(unsigned type);
  static void deleteBuffers(int count, const unsigned* buffers);
  static void deleteFramebuffers(int count, const unsigned* framebuffers);
  static void deleteProgram(unsigned program);
  static void deleteRenderbuffers(int count, const unsigned* renderbuffers);
  static void deleteShader(unsigned shader);
  static void deleteTextures(int count, const unsigned* textures);
  static void finish();
  static void flush();
  static void framebufferRenderbuffer(unsigned target, unsigned attachment,
                                      unsigned renderbufferTarget, unsigned renderbuffer);
  static void framebufferTexture2D(unsigned target, unsigned attachment, unsigned textureTarget,
                                   unsigned texture, int level);
  static void genBuffers(int count, unsigned* buffers);
  static void genFramebuffers(int count, unsigned* framebuffers);
  static void genRenderbuffers(int count, unsigned* renderbuffers);
  static void genTextures(int count, unsigned* textures);
  static void generateMipmap(unsigned target);
  static unsigned getError();
  static void getFloatv(unsigned name, float* values);
  static void getIntegerv(unsigned name, int* values);
  static void getProgramInfoLog(unsigned program, int bufferSize, int* length, char* log);
  static void getProgramiv(unsigned program, unsigned name, int* value);
  static void getShaderInfoLog(unsigned shader, int bufferSize, int* length, char* log);
  static void getShaderiv(unsigned shader, unsigned name, int* value);
  // The text of a GL string (GL_VERSION, GL_EXTENSIONS...), null without a context.
  static const char* getString(unsigned name);
  static int getUniformLocation(unsigned program, const char* name);
  static void linkProgram(unsigned program);
  static void readPixels(int x, int y, int width, int height, unsigned format, unsigned type,
                         void* pixels);
  static void renderbufferStorage(unsigned target, unsigned internalFormat, int width, int height);
  static void shaderSource(unsigned shader, int count, const char* const* strings,
                           const int* lengths);
  static void texImage2D(unsigned target, int level, int internalFormat, int width, int height,
                         int border, unsigned format, unsigned type, const void* pixels);
  static void texSubImage2D(unsigned target, int level, int x, int y, int width, int height,
                            unsigned format, unsigned type, const void* pixels);

  // Textures, shaders and atlases: vertex array objects of the
  // GL_OES_vertex_array_object extension (they do nothing where it is missing).
  static void bindVertexArray(unsigned array);
  static void deleteVertexArrays(int count, const unsigned* arrays);
  static void genVertexArrays(int count, unsigned* arrays);

  // Prints "OpenGL error 0x%04X in %s %d" when a GL error is pending.
  static void logPendingError(const char* operation, int line);

  // Counts since the last resetCounts().
  static std::uint64_t count(GxGLCall call);
  static std::uint64_t draws();
  static std::uint64_t stateChanges();
  static std::uint64_t calls();
  static void resetCounts();

  // Scissor recording: the boxes given to scissor() since the last
  // resetCounts(), oldest first; only the last kScissorRecordSize are kept.
  struct ScissorBox {
    int x;
    int y;
    int width;
    int height;
  };
  static constexpr unsigned kScissorRecordSize = 16;
  static unsigned scissorBoxCount();
  static ScissorBox scissorBox(unsigned index);

  // Draw calls since the director's statistics display last read them; kept
  // apart from the counts above so that tests and the display do not meet.
  static unsigned long drawsSinceStats();
  static void resetDrawsSinceStats();
};

}  // namespace gx
