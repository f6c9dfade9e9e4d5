#pragma once

namespace gx {

class GxObject;

// A script engine bound to engine objects. Nothing in the client installs one;
// the holder below stays empty and every script call is skipped.
class GxScriptEngine {
 public:
  // Type of an engine that tracks every object and must hear of each death.
  static constexpr int kTracksEveryObject = 2;

  virtual ~GxScriptEngine() = default;
  virtual int getScriptType() const = 0;
  // The object is dying: drop whatever the engine keeps for it.
  virtual void forgetObject(GxObject* object) = 0;
  // A script function a node or menu item had bound is let go of.
  virtual void removeScriptHandler(int handler) = 0;
};

// Holder of the optional script engine (made on first use, empty at first).
class GxScriptEngineManager {
 public:
  static GxScriptEngineManager* sharedManager();
  static void purgeSharedManager();

  GxScriptEngine* getScriptEngine() const { return m_pEngine; }
  // The holder does not own the engine.
  void setScriptEngine(GxScriptEngine* engine) { m_pEngine = engine; }
  // Lets go of a bound script function (0 is none): tells the installed
  // engine, if any, and clears the handle.
  void removeScriptHandler(int& handler);

 private:
  GxScriptEngine* m_pEngine = nullptr;
};

}  // namespace gx
