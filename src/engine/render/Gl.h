/*
 * Declares the OpenGL functions as global pointers in a namespace, all generated from one list.
 * The list is expanded here into declarations, and in the source file into definitions and into
 * the lookups of Load. A caller makes a context current, runs Load with that platform's lookup,
 * and calls through the pointers once it has returned true. Before that they are null, and calling
 * one is undefined behaviour. The pointers are shared by the whole program and are written without
 * any locking, so loading has to finish before another thread uses them.
 */
#pragma once
#include <GL/glcorearb.h>

#include <string>

// OpenGL entry points, loaded at run time from the current context (no loader library).
// Only functions that also exist in OpenGL ES 3.0 are listed, so the renderer stays portable.
namespace engine::gl {

// Each row gives the pointer type from glcorearb.h and the function's name without its "gl"
// prefix, which Load adds for the lookup. X is whatever macro the user passes in, so one new row
// declares, defines and loads a function with no other edit. Each row but the last needs its
// closing backslash, or the list ends early. Every row is required: a single function the lookup
// cannot find makes Load return false, so a function that some supported context lacks would stop
// loading there. Row order decides which missing name is reported.
#define ENGINE_GL_FUNCTIONS(X)                                          \
    X(PFNGLGETSTRINGPROC, GetString)                                    \
    X(PFNGLGETERRORPROC, GetError)                                      \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                \
    X(PFNGLCLEARPROC, Clear)                                            \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                  \
    X(PFNGLVIEWPORTPROC, Viewport)                                      \
    X(PFNGLENABLEPROC, Enable)                                          \
    X(PFNGLDISABLEPROC, Disable)                                        \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                    \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                    \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                    \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                    \
    X(PFNGLCOLORMASKPROC, ColorMask)                                    \
    X(PFNGLCULLFACEPROC, CullFace)                                      \
    X(PFNGLFRONTFACEPROC, FrontFace)                                    \
    X(PFNGLFINISHPROC, Finish)                                          \
    X(PFNGLCREATESHADERPROC, CreateShader)                              \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                              \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                            \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                      \
    X(PFNGLDELETESHADERPROC, DeleteShader)                              \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                            \
    X(PFNGLATTACHSHADERPROC, AttachShader)                              \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                              \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                    \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                            \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                  \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                  \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                    \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                    \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                    \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                    \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                    \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                  \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                      \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                        \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                        \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                  \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                  \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                  \
    X(PFNGLBUFFERDATAPROC, BufferData)                                  \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                            \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                            \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)        \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)            \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                          \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                  \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                            \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                            \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                            \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                        \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                        \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                  \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)              \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)        \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)          \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                      \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                      \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample) \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                        \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                  \
    X(PFNGLREADPIXELSPROC, ReadPixels)

// Turns the row for Clear into `extern PFNGLCLEARPROC Clear;`, used as gl::Clear(mask). The
// semicolon belongs to the macro because the rows carry none. `extern` keeps this a declaration,
// so many sources can include the header while the single definition stays in the source file;
// without it each of them would define the pointers again and linking would fail.
#define ENGINE_GL_DECLARE(type, name) extern type name;
// The helper macro is undefined straight after this expansion, as it has no further use, but the
// list itself stays defined because the source file expands it twice more.
ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

using ProcLoader = void* (*)(const char* name);

// Loads every entry point through the given lookup (SDL_GL_GetProcAddress, eglGetProcAddress).
// Returns false and names the first missing one in `missing`.
bool Load(ProcLoader loader, std::string* missing = nullptr);
// True once a Load has found every entry point, and false before the first Load or after a failed
// one. It reports that past result and does not check whether a context is still current.
bool Loaded();

}  // namespace engine::gl
