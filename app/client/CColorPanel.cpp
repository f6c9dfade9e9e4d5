/*
 * Draws a node's content rectangle in one flat colour with a small shader program of its own.
 * create() fixes size and colour; draw() fetches the shared program, which is rebuilt when the GL
 * surface has changed, and sends four corners through the current matrices. Both need a current GL
 * context only at draw time, so a panel can be created before anything is drawn.
 */
#include "app/client/CColorPanel.h"

#include <GLES2/gl2.h>

#include "gx/GxGL.h"
#include "gx/GxMat4.h"
#include "gx/GxMatrixStack.h"
#include "gx/platform/linux/GxGLSurface.h"

namespace {

const char* const kVertexShader =
    "attribute vec4 a_position;\n"
    "uniform mat4 u_MVPMatrix;\n"
    "void main() { gl_Position = u_MVPMatrix * a_position; }\n";
const char* const kFragmentShader =
    "precision lowp float;\n"
    "uniform vec4 u_color;\n"
    "void main() { gl_FragColor = u_color; }\n";

// The panels' program, made once per GL surface (a new surface is a new context).
struct Program {
  // The surface the program was built for; the ids below mean nothing in another surface's
  // context.
  const gx::GxGLSurface* surface = nullptr;
  unsigned id = 0;
  int mvp = -1;
  int color = -1;
};

unsigned Compile(unsigned type, const char* source) {
  const unsigned shader = gx::GxGL::createShader(type);
  gx::GxGL::shaderSource(shader, 1, &source, nullptr);
  gx::GxGL::compileShader(shader);
  return shader;
}

// Builds the program at the first draw and again whenever the shared surface is a different
// object; otherwise returns the cached one.
const Program& PanelProgram() {
  static Program program;
  if (program.surface != gx::GxGLSurface::shared()) {
    program = Program{};
    program.surface = gx::GxGLSurface::shared();
    program.id = gx::GxGL::createProgram();
    const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    gx::GxGL::attachShader(program.id, vertex);
    gx::GxGL::attachShader(program.id, fragment);
    // Binding a location takes effect only at the next link, so this must come before linkProgram;
    // draw() relies on index 0.
    gx::GxGL::bindAttribLocation(program.id, 0, "a_position");
    gx::GxGL::linkProgram(program.id);
    // A shader still attached to a program is only marked for deletion, so the linked program
    // stays usable and the shaders go with it.
    gx::GxGL::deleteShader(vertex);
    gx::GxGL::deleteShader(fragment);
    program.mvp = gx::GxGL::getUniformLocation(program.id, "u_MVPMatrix");
    program.color = gx::GxGL::getUniformLocation(program.id, "u_color");
  }
  return program;
}

}  // namespace

CColorPanel* CColorPanel::create(const gx::GxSize& size, unsigned char r, unsigned char g,
                                 unsigned char b, unsigned char a) {
  auto* panel = new CColorPanel();
  panel->setContentSize(size);
  panel->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  // Bytes become the 0 to 1 range the shader expects: 51 gives 0.2, 255 gives 1.
  panel->m_color[0] = r / 255.0f;
  panel->m_color[1] = g / 255.0f;
  panel->m_color[2] = b / 255.0f;
  panel->m_color[3] = a / 255.0f;
  // The caller gets no reference of its own and must add the panel to a parent or retain it to
  // keep it.
  panel->autorelease();
  return panel;
}

void CColorPanel::draw() {
  const Program& program = PanelProgram();
  const gx::GxSize& size = getContentSize();
  // Corners in strip order, bottom left, bottom right, top left, top right, so that two triangles
  // sharing a diagonal fill the rectangle.
  const float vertices[] = {0, 0, size.width, 0, 0, size.height, size.width, size.height};
  // Projection stands on the left, so a corner is first placed by the node's transform and then
  // projected.
  const gx::GxMat4 mvp = gx::gxMat4Multiply(gx::gxMatrixCurrent(gx::GxMatrixKind::Projection),
                                            gx::gxMatrixCurrent(gx::GxMatrixKind::ModelView));
  gx::GxGL::useProgram(program.id);
  gx::GxGL::uniformMatrix4fv(program.mvp, 1, false, mvp.m);
  gx::GxGL::uniform4fv(program.color, 1, m_color);
  gx::GxGL::enableVertexAttribArray(0);
  gx::GxGL::vertexAttribPointer(0, 2, GL_FLOAT, false, 0, vertices);
  gx::GxGL::drawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
