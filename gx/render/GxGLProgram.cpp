/*
 * Builds a GL program from shader sources and then filters uniform writes through a cache of raw
 * bytes. Building has a fixed order: attribute names must be bound before link for the link to
 * honour them, and uniform locations exist only in the linked result. Each setter hands its value
 * to updateUniformLocation and calls GL only when that returns true. GL writes uniforms to the
 * program in use, so use() must come before the setters, or the cache would record a value this
 * program never received.
 */
#include "gx/render/GxGLProgram.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "gx/platform/GxLog.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"

namespace gx {

// Values are kept as bytes keyed by location, so one map serves ints, floats, vectors and
// matrices.
struct GxGLProgram::UniformCache {
  std::unordered_map<int, std::vector<unsigned char>> values;
};

namespace {

// GL counts the terminating null in the length, so "bad" reports 4 and fills four characters;
// returning through c_str() cuts the text back to three. A length of 0 skips the query and gives
// an empty string.
std::string shaderLog(unsigned shader) {
  int length = 0;
  GxGL::getShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(length > 0 ? length : 0, '\0');
  if (length > 0) GxGL::getShaderInfoLog(shader, length, nullptr, log.data());
  return log.c_str();
}

std::string programLog(unsigned program) {
  int length = 0;
  GxGL::getProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(length > 0 ? length : 0, '\0');
  if (length > 0) GxGL::getProgramInfoLog(program, length, nullptr, log.data());
  return log.c_str();
}

}  // namespace

GxGLProgram::GxGLProgram() : m_pUniforms(std::make_unique<UniformCache>()) {}

GxGLProgram::~GxGLProgram() {
  if (m_uVertShader) GxGL::deleteShader(m_uVertShader);
  if (m_uFragShader) GxGL::deleteShader(m_uFragShader);
  // Goes through the state cache so that it forgets this name; GL may give the same number to a
  // later program, which would then look current already.
  if (m_uProgram) gxGLDeleteProgram(m_uProgram);
}

bool GxGLProgram::initWithVertexShaderByteArray(const char* vertexSource,
                                                const char* fragmentSource) {
  m_uProgram = GxGL::createProgram();
  bool compiled = true;
  if (vertexSource) compiled = compileShader(&m_uVertShader, GL_VERTEX_SHADER, vertexSource);
  if (fragmentSource) {
    // The compile call stands left of && so that the fragment shader is compiled, and its errors
    // printed, even after the vertex shader has failed.
    compiled = compileShader(&m_uFragShader, GL_FRAGMENT_SHADER, fragmentSource) && compiled;
  }
  if (m_uVertShader) GxGL::attachShader(m_uProgram, m_uVertShader);
  if (m_uFragShader) GxGL::attachShader(m_uProgram, m_uFragShader);
  // Uniforms of a new program start at zero, so values remembered from an earlier one would
  // wrongly suppress sends.
  m_pUniforms->values.clear();
  return compiled;
}

// The shader name is stored in *shader even when compiling fails, so link or the destructor can
// still delete it.
bool GxGLProgram::compileShader(unsigned* shader, unsigned type, const char* source) {
  *shader = GxGL::createShader(type);
  GxGL::shaderSource(*shader, 1, &source, nullptr);
  GxGL::compileShader(*shader);
  int status = GL_FALSE;
  GxGL::getShaderiv(*shader, GL_COMPILE_STATUS, &status);
  if (status != GL_TRUE) {
    GxLog("ERROR: Failed to compile %s shader: %s",
          type == GL_VERTEX_SHADER ? "vertex" : "fragment", shaderLog(*shader).c_str());
    return false;
  }
  return true;
}

void GxGLProgram::addAttribute(const char* name, unsigned index) {
  GxGL::bindAttribLocation(m_uProgram, index, name);
}

bool GxGLProgram::link() {
  GxGL::linkProgram(m_uProgram);
  // Deleting an attached shader only marks it; GL frees it once no program holds it. Zeroing the
  // names keeps the destructor from deleting them again.
  if (m_uVertShader) GxGL::deleteShader(m_uVertShader);
  if (m_uFragShader) GxGL::deleteShader(m_uFragShader);
  m_uVertShader = m_uFragShader = 0;
  int status = GL_FALSE;
  GxGL::getProgramiv(m_uProgram, GL_LINK_STATUS, &status);
  if (status != GL_TRUE) {
    GxLog("ERROR: Failed to link program %u: %s", m_uProgram, programLog(m_uProgram).c_str());
    return false;
  }
  return true;
}

void GxGLProgram::updateUniforms() {
  // A name that is not an active uniform gives -1, and GL silently ignores uniform writes to -1.
  m_nMVPMatrixLocation = GxGL::getUniformLocation(m_uProgram, kGxUniformMVPMatrix);
  m_nSamplerLocation = GxGL::getUniformLocation(m_uProgram, kGxUniformSampler);
  use();
  setUniformLocationWith1i(m_nSamplerLocation, 0);
}

void GxGLProgram::use() { gxGLUseProgram(m_uProgram); }

// The first value for a location is inserted and counts as changed. After that, length and bytes
// decide: two vec4s (32 bytes) followed by one (16 bytes) is a change, and the same 16 bytes again
// are not. The comparison is bitwise, so 0.0f and -0.0f differ, which costs one extra call at
// most.
bool GxGLProgram::updateUniformLocation(int location, const void* data, unsigned bytes) {
  const auto* begin = static_cast<const unsigned char*>(data);
  auto [entry, added] = m_pUniforms->values.try_emplace(location, begin, begin + bytes);
  if (added) return true;
  std::vector<unsigned char>& stored = entry->second;
  // A value of another length is a change too (never compare past the copy).
  if (stored.size() == bytes && std::memcmp(stored.data(), data, bytes) == 0) return false;
  stored.assign(begin, begin + bytes);
  return true;
}

void GxGLProgram::setUniformLocationWith1i(int location, int value) {
  if (updateUniformLocation(location, &value, sizeof value)) GxGL::uniform1i(location, value);
}

void GxGLProgram::setUniformLocationWith1f(int location, float value) {
  if (updateUniformLocation(location, &value, sizeof value)) GxGL::uniform1f(location, value);
}

void GxGLProgram::setUniformLocationWith4fv(int location, const float* values, unsigned count) {
  if (updateUniformLocation(location, values, count * 4 * sizeof(float))) {
    GxGL::uniform4fv(location, static_cast<int>(count), values);
  }
}

void GxGLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices,
                                                  unsigned count) {
  if (updateUniformLocation(location, matrices, count * 16 * sizeof(float))) {
    GxGL::uniformMatrix4fv(location, static_cast<int>(count), false, matrices);
  }
}

// The product is computed on every call; the cache saves only the GL upload. Call it after the
// matrix stacks have their final values for the draw.
void GxGLProgram::setUniformsForBuiltins() {
  const GxMat4 mvp = gxMat4Multiply(gxMatrixCurrent(GxMatrixKind::Projection),
                                    gxMatrixCurrent(GxMatrixKind::ModelView));
  setUniformLocationWithMatrix4fv(m_nMVPMatrixLocation, mvp.m, 1);
}

}  // namespace gx
