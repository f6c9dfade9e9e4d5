/*
 * Passes each OpenGL ES call on to the driver and counts it on the way. Every wrapper first
 * reports its kind to one of three helpers, for draws, state changes and the rest, and then calls
 * the GL with the same arguments; nothing is cached or filtered here, so setting a value twice
 * counts twice. The counters and a ring of recent scissor boxes are shared by the whole process
 * and read back through the functions at the end. Vertex array objects go through entry points
 * looked up at run time, with a fallback when there are none.
 */
#include "gx/render/GxGL.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>
#include <type_traits>

#include "gx/platform/GxLog.h"

namespace gx {

// The header promises these are the GL types.
static_assert(std::is_same_v<GLenum, unsigned> && std::is_same_v<GLuint, unsigned> &&
              std::is_same_v<GLbitfield, unsigned>);
// Arrays of names and values are handed to the GL without a cast, so a different type in the GL
// headers has to stop the build here.
static_assert(std::is_same_v<GLint, int> && std::is_same_v<GLsizei, int>);
static_assert(std::is_same_v<GLfloat, float> && std::is_same_v<GLboolean, unsigned char>);
// Buffer sizes and offsets are as wide as a pointer in the GL; this holds where long is too.
static_assert(std::is_same_v<GLsizeiptr, long> && std::is_same_v<GLintptr, long>);
static_assert(std::is_same_v<GLchar, char>);

namespace {

// The totals overlap: a draw or a state change is also one of the calls. After one drawArrays, one
// bindTexture and one clear, calls is 3, draws 1 and stateChanges 1.
struct Counts {
  // One slot for each kind, indexed by the enum value. kCount gives the size, so it has to stay
  // behind all the kinds.
  std::array<std::uint64_t, static_cast<std::size_t>(GxGLCall::kCount)> byCall{};
  std::uint64_t draws = 0;
  std::uint64_t stateChanges = 0;
  std::uint64_t calls = 0;
  // Has a reset of its own and outlives resetCounts(), so that two readers can count over
  // different spans.
  unsigned long drawsSinceStats = 0;
};

// Plain integers without a lock: the counts are right only while the GL calls come from one thread
// at a time.
Counts g_counts;

// The base of all counting; state() and draw() come through here, so a wrapper calls exactly one
// of the three. The index is not checked, so kCount itself must not be passed.
void other(GxGLCall call) {
  ++g_counts.byCall[static_cast<std::size_t>(call)];
  ++g_counts.calls;
}

void state(GxGLCall call) {
  other(call);
  ++g_counts.stateChanges;
}

void draw(GxGLCall call) {
  other(call);
  ++g_counts.draws;
  ++g_counts.drawsSinceStats;
}

GLboolean glBool(bool value) { return value ? GL_TRUE : GL_FALSE; }

// The last scissor boxes, in a ring.
struct ScissorRecord {
  std::array<GxGL::ScissorBox, GxGL::kScissorRecordSize> boxes{};
  // Counts every box since the last reset, not just those still held. The write position and the
  // oldest entry both follow from it.
  unsigned total = 0;
};

ScissorRecord g_scissors;

// Once the ring is full, each new box overwrites the oldest. With a ring of 4, the boxes 0 to 5
// leave 4, 5, 2, 3 in the slots.
void recordScissor(const GxGL::ScissorBox& box) {
  g_scissors.boxes[g_scissors.total % GxGL::kScissorRecordSize] = box;
  ++g_scissors.total;
}

}  // namespace

// Counted before the call and whatever comes of it: a draw that the GL refuses with an error is in
// the totals as well.
void GxGL::drawArrays(unsigned mode, int first, int count) {
  draw(GxGLCall::DrawArrays);
  glDrawArrays(mode, first, count);
}

// With an element array buffer bound, indices is a byte offset into that buffer; otherwise it is
// an address in the program's memory.
void GxGL::drawElements(unsigned mode, int count, unsigned type, const void* indices) {
  draw(GxGLCall::DrawElements);
  glDrawElements(mode, count, type, indices);
}

void GxGL::activeTexture(unsigned texture) {
  state(GxGLCall::ActiveTexture);
  glActiveTexture(texture);
}

void GxGL::bindBuffer(unsigned target, unsigned buffer) {
  state(GxGLCall::BindBuffer);
  glBindBuffer(target, buffer);
}

void GxGL::bindFramebuffer(unsigned target, unsigned framebuffer) {
  state(GxGLCall::BindFramebuffer);
  glBindFramebuffer(target, framebuffer);
}

void GxGL::bindRenderbuffer(unsigned target, unsigned renderbuffer) {
  state(GxGLCall::BindRenderbuffer);
  glBindRenderbuffer(target, renderbuffer);
}

void GxGL::bindTexture(unsigned target, unsigned texture) {
  state(GxGLCall::BindTexture);
  glBindTexture(target, texture);
}

void GxGL::blendFunc(unsigned source, unsigned destination) {
  state(GxGLCall::BlendFunc);
  glBlendFunc(source, destination);
}

void GxGL::clearColor(float red, float green, float blue, float alpha) {
  state(GxGLCall::ClearColor);
  glClearColor(red, green, blue, alpha);
}

void GxGL::clearDepthf(float depth) {
  state(GxGLCall::ClearDepthf);
  glClearDepthf(depth);
}

void GxGL::clearStencil(int stencil) {
  state(GxGLCall::ClearStencil);
  glClearStencil(stencil);
}

void GxGL::depthMask(bool enabled) {
  state(GxGLCall::DepthMask);
  glDepthMask(glBool(enabled));
}

void GxGL::disable(unsigned capability) {
  state(GxGLCall::Disable);
  glDisable(capability);
}

void GxGL::disableVertexAttribArray(unsigned index) {
  state(GxGLCall::DisableVertexAttribArray);
  glDisableVertexAttribArray(index);
}

void GxGL::enable(unsigned capability) {
  state(GxGLCall::Enable);
  glEnable(capability);
}

void GxGL::enableVertexAttribArray(unsigned index) {
  state(GxGLCall::EnableVertexAttribArray);
  glEnableVertexAttribArray(index);
}

void GxGL::pixelStorei(unsigned name, int value) {
  state(GxGLCall::PixelStorei);
  glPixelStorei(name, value);
}

// Records the box as it was asked for, whether or not the scissor test is enabled at the time.
void GxGL::scissor(int x, int y, int width, int height) {
  state(GxGLCall::Scissor);
  recordScissor({x, y, width, height});
  glScissor(x, y, width, height);
}

void GxGL::texParameteri(unsigned target, unsigned name, int value) {
  state(GxGLCall::TexParameteri);
  glTexParameteri(target, name, value);
}

void GxGL::uniform1f(int location, float value) {
  state(GxGLCall::Uniform1f);
  glUniform1f(location, value);
}

void GxGL::uniform1i(int location, int value) {
  state(GxGLCall::Uniform1i);
  glUniform1i(location, value);
}

void GxGL::uniform4fv(int location, int count, const float* values) {
  state(GxGLCall::Uniform4fv);
  glUniform4fv(location, count, values);
}

// A plain OpenGL ES 2.0 context takes only false for transpose and reports an error for true.
void GxGL::uniformMatrix4fv(int location, int count, bool transpose, const float* values) {
  state(GxGLCall::UniformMatrix4fv);
  glUniformMatrix4fv(location, count, glBool(transpose), values);
}

void GxGL::useProgram(unsigned program) {
  state(GxGLCall::UseProgram);
  glUseProgram(program);
}

// As with drawElements, pointer is an offset when an array buffer is bound and a memory address
// when none is. Memory passed by address must stay valid until the draw, which is when the GL
// reads it.
void GxGL::vertexAttribPointer(unsigned index, int size, unsigned type, bool normalized,
                               int stride, const void* pointer) {
  state(GxGLCall::VertexAttribPointer);
  glVertexAttribPointer(index, size, type, glBool(normalized), stride, pointer);
}

void GxGL::viewport(int x, int y, int width, int height) {
  state(GxGLCall::Viewport);
  glViewport(x, y, width, height);
}

// The wrappers from here to texSubImage2D() use other(): making and deleting objects, uploads,
// attachments, clears and queries raise the total of calls but not the state changes.
void GxGL::attachShader(unsigned program, unsigned shader) {
  other(GxGLCall::AttachShader);
  glAttachShader(program, shader);
}

// The GL applies the index at the next linkProgram(), so it has no effect on a program already
// linked.
void GxGL::bindAttribLocation(unsigned program, unsigned index, const char* name) {
  other(GxGLCall::BindAttribLocation);
  glBindAttribLocation(program, index, name);
}

void GxGL::bufferData(unsigned target, long size, const void* data, unsigned usage) {
  other(GxGLCall::BufferData);
  glBufferData(target, size, data, usage);
}

void GxGL::bufferSubData(unsigned target, long offset, long size, const void* data) {
  other(GxGLCall::BufferSubData);
  glBufferSubData(target, offset, size, data);
}

unsigned GxGL::checkFramebufferStatus(unsigned target) {
  other(GxGLCall::CheckFramebufferStatus);
  return glCheckFramebufferStatus(target);
}

void GxGL::clear(unsigned mask) {
  other(GxGLCall::Clear);
  glClear(mask);
}

void GxGL::compileShader(unsigned shader) {
  other(GxGLCall::CompileShader);
  glCompileShader(shader);
}

void GxGL::compressedTexImage2D(unsigned target, int level, unsigned internalFormat, int width,
                                int height, int border, int imageSize, const void* data) {
  other(GxGLCall::CompressedTexImage2D);
  glCompressedTexImage2D(target, level, internalFormat, width, height, border, imageSize, data);
}

unsigned GxGL::createProgram() {
  other(GxGLCall::CreateProgram);
  return glCreateProgram();
}

unsigned GxGL::createShader(unsigned type) {
  other(GxGLCall::CreateShader);
  return glCreateShader(type);
}

// One call counts once, however many names it carries: deleting 3 buffers together adds 1. The
// same goes for the other delete and gen wrappers.
void GxGL::deleteBuffers(int count, const unsigned* buffers) {
  other(GxGLCall::DeleteBuffers);
  glDeleteBuffers(count, buffers);
}

void GxGL::deleteFramebuffers(int count, const unsigned* framebuffers) {
  other(GxGLCall::DeleteFramebuffers);
  glDeleteFramebuffers(count, framebuffers);
}

void GxGL::deleteProgram(unsigned program) {
  other(GxGLCall::DeleteProgram);
  glDeleteProgram(program);
}

void GxGL::deleteRenderbuffers(int count, const unsigned* renderbuffers) {
  other(GxGLCall::DeleteRenderbuffers);
  glDeleteRenderbuffers(count, renderbuffers);
}

void GxGL::deleteShader(unsigned shader) {
  other(GxGLCall::DeleteShader);
  glDeleteShader(shader);
}

void GxGL::deleteTextures(int count, const unsigned* textures) {
  other(GxGLCall::DeleteTextures);
  glDeleteTextures(count, textures);
}

void GxGL::finish() {
  other(GxGLCall::Finish);
  glFinish();
}

void GxGL::flush() {
  other(GxGLCall::Flush);
  glFlush();
}

void GxGL::framebufferRenderbuffer(unsigned target, unsigned attachment,
                                   unsigned renderbufferTarget, unsigned renderbuffer) {
  other(GxGLCall::FramebufferRenderbuffer);
  glFramebufferRenderbuffer(target, attachment, renderbufferTarget, renderbuffer);
}

void GxGL::framebufferTexture2D(unsigned target, unsigned attachment, unsigned textureTarget,
                                unsigned texture, int level) {
  other(GxGLCall::FramebufferTexture2D);
  glFramebufferTexture2D(target, attachment, textureTarget, texture, level);
}

void GxGL::genBuffers(int count, unsigned* buffers) {
  other(GxGLCall::GenBuffers);
  glGenBuffers(count, buffers);
}

void GxGL::genFramebuffers(int count, unsigned* framebuffers) {
  other(GxGLCall::GenFramebuffers);
  glGenFramebuffers(count, framebuffers);
}

void GxGL::genRenderbuffers(int count, unsigned* renderbuffers) {
  other(GxGLCall::GenRenderbuffers);
  glGenRenderbuffers(count, renderbuffers);
}

void GxGL::genTextures(int count, unsigned* textures) {
  other(GxGLCall::GenTextures);
  glGenTextures(count, textures);
}

void GxGL::generateMipmap(unsigned target) {
  other(GxGLCall::GenerateMipmap);
  glGenerateMipmap(target);
}

// Reading an error also clears it, and more than one can be pending, so emptying the GL takes
// repeated calls. Each of them is counted like any other call.
unsigned GxGL::getError() {
  other(GxGLCall::GetError);
  return glGetError();
}

void GxGL::getFloatv(unsigned name, float* values) {
  other(GxGLCall::GetFloatv);
  glGetFloatv(name, values);
}

void GxGL::getIntegerv(unsigned name, int* values) {
  other(GxGLCall::GetIntegerv);
  glGetIntegerv(name, values);
}

void GxGL::getProgramInfoLog(unsigned program, int bufferSize, int* length, char* log) {
  other(GxGLCall::GetProgramInfoLog);
  glGetProgramInfoLog(program, bufferSize, length, log);
}

void GxGL::getProgramiv(unsigned program, unsigned name, int* value) {
  other(GxGLCall::GetProgramiv);
  glGetProgramiv(program, name, value);
}

void GxGL::getShaderInfoLog(unsigned shader, int bufferSize, int* length, char* log) {
  other(GxGLCall::GetShaderInfoLog);
  glGetShaderInfoLog(shader, bufferSize, length, log);
}

void GxGL::getShaderiv(unsigned shader, unsigned name, int* value) {
  other(GxGLCall::GetShaderiv);
  glGetShaderiv(shader, name, value);
}

// The text belongs to the GL and must not be freed. The result is null when the query fails, for
// example without a current context, so callers have to test it before making a string of it.
const char* GxGL::getString(unsigned name) {
  other(GxGLCall::GetString);
  return reinterpret_cast<const char*>(glGetString(name));
}

int GxGL::getUniformLocation(unsigned program, const char* name) {
  other(GxGLCall::GetUniformLocation);
  return glGetUniformLocation(program, name);
}

void GxGL::linkProgram(unsigned program) {
  other(GxGLCall::LinkProgram);
  glLinkProgram(program);
}

void GxGL::readPixels(int x, int y, int width, int height, unsigned format, unsigned type,
                      void* pixels) {
  other(GxGLCall::ReadPixels);
  glReadPixels(x, y, width, height, format, type, pixels);
}

void GxGL::renderbufferStorage(unsigned target, unsigned internalFormat, int width, int height) {
  other(GxGLCall::RenderbufferStorage);
  glRenderbufferStorage(target, internalFormat, width, height);
}

// With lengths null, each string has to end in a zero.
void GxGL::shaderSource(unsigned shader, int count, const char* const* strings,
                        const int* lengths) {
  other(GxGLCall::ShaderSource);
  glShaderSource(shader, count, strings, lengths);
}

void GxGL::texImage2D(unsigned target, int level, int internalFormat, int width, int height,
                      int border, unsigned format, unsigned type, const void* pixels) {
  other(GxGLCall::TexImage2D);
  glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void GxGL::texSubImage2D(unsigned target, int level, int x, int y, int width, int height,
                         unsigned format, unsigned type, const void* pixels) {
  other(GxGLCall::TexSubImage2D);
  glTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
}

// Textures, shaders and atlases: vertex array objects. The OES entry points are
// not exported by the GLES2 library; they are looked up once through EGL.
namespace {

// Fn must be the exact function pointer type of the named entry point, since the cast cannot check
// it. An unknown name may give null.
template <class Fn>
Fn glExtension(const char* name) {
  return reinterpret_cast<Fn>(eglGetProcAddress(name));
}

}  // namespace

void GxGL::bindVertexArray(unsigned array) {
  // Looked up on the first call and kept for the life of the process, and so is a null result. The
  // same holds for the two lookups below.
  static const auto fn = glExtension<PFNGLBINDVERTEXARRAYOESPROC>("glBindVertexArrayOES");
  state(GxGLCall::BindVertexArray);
  // Without the entry point nothing is bound, yet the call has already been counted as a state
  // change.
  if (fn) fn(array);
}

void GxGL::deleteVertexArrays(int count, const unsigned* arrays) {
  static const auto fn = glExtension<PFNGLDELETEVERTEXARRAYSOESPROC>("glDeleteVertexArraysOES");
  other(GxGLCall::DeleteVertexArrays);
  if (fn) fn(count, arrays);
}

void GxGL::genVertexArrays(int count, unsigned* arrays) {
  static const auto fn = glExtension<PFNGLGENVERTEXARRAYSOESPROC>("glGenVertexArraysOES");
  other(GxGLCall::GenVertexArrays);
  if (fn) {
    fn(count, arrays);
  } else {
    // Without the entry point the caller still gets defined values: a count of 2 fills in 0 and 0.
    // Zero is the name of the default vertex array, never of a generated one.
    for (int i = 0; i < count; ++i) arrays[i] = 0;
  }
}

// Takes the error out of the GL, so a later getError() no longer sees it. The error may stem from
// any call since the last check, not just from the operation named, and only one pending error is
// logged at a time. The check itself adds one to the counts.
void GxGL::logPendingError(const char* operation, int line) {
  const unsigned error = getError();
  if (error != GL_NO_ERROR) {
    GxLog("OpenGL error 0x%04X in %s %d", error, operation, line);
  }
}

std::uint64_t GxGL::count(GxGLCall call) {
  // kCount and anything above it give 0 instead of reading past the array.
  return call < GxGLCall::kCount ? g_counts.byCall[static_cast<std::size_t>(call)] : 0;
}

std::uint64_t GxGL::draws() { return g_counts.draws; }

std::uint64_t GxGL::stateChanges() { return g_counts.stateChanges; }

std::uint64_t GxGL::calls() { return g_counts.calls; }

void GxGL::resetCounts() {
  // Carried over the reset: after 5 draws, draws() falls to 0 while drawsSinceStats() still says
  // 5.
  const unsigned long sinceStats = g_counts.drawsSinceStats;
  g_counts = Counts{};
  g_counts.drawsSinceStats = sinceStats;
  // The ring starts anew with the counts, so the recorded boxes cover the same span as the call
  // totals.
  g_scissors = ScissorRecord{};
}

// The number of boxes still held, which grows with each scissor() up to the size of the ring and
// then stays there.
unsigned GxGL::scissorBoxCount() {
  return g_scissors.total < kScissorRecordSize ? g_scissors.total : kScissorRecordSize;
}

// Index 0 is the oldest box held and scissorBoxCount() - 1 the latest. The index has to be below
// that count; a larger one wraps round to another slot or to one not yet filled.
GxGL::ScissorBox GxGL::scissorBox(unsigned index) {
  // The running number of the oldest box held. With a ring of 4 and 6 boxes recorded it is 6 - 4 =
  // 2, so index 0 reads slot 2 and index 3 reads slot 5 % 4 = 1, the latest.
  const unsigned first = g_scissors.total - scissorBoxCount();
  return g_scissors.boxes[(first + index) % kScissorRecordSize];
}

unsigned long GxGL::drawsSinceStats() { return g_counts.drawsSinceStats; }

// Touches this one counter only; draws() and the other totals run on.
void GxGL::resetDrawsSinceStats() { g_counts.drawsSinceStats = 0; }

}  // namespace gx
