#pragma once

#include "gx/actions/GxActionInterval.h"

namespace gx {

// Runs an interval action with its normalised time bent by a curve. The plain
// wrapper leaves the time as it is.
class GxActionEase : public GxActionInterval {
 public:
  // Null for a null action.
  static GxActionEase* create(GxActionInterval* action);

  ~GxActionEase() override;

  // Takes the inner action's duration; false for a null action.
  bool initWithAction(GxActionInterval* action);
  GxActionInterval* getInnerAction() const { return m_pInner; }

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  void stop() override;
  void update(float time) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  // The curve: the eased time for a normalised time.
  virtual float ease(float time) const;

  // create() of the curve classes.
  template <class T>
  static T* createEase(GxActionInterval* action) {
    auto* wrapper = new T();
    if (!wrapper->initWithAction(action)) {
      wrapper->release();
      return nullptr;
    }
    return autoreleased(wrapper);
  }
  // copyWithZone() of the curve classes.
  template <class T>
  GxObject* copyEase(GxZone* zone) {
    T* copy = copyTarget<T>(zone);
    GxZone inner{copy};
    return GxActionEase::copyWithZone(&inner);
  }
  // The inner action's reverse wrapped in a T; null when it has none.
  template <class T>
  T* reverseEase() {
    return createEase<T>(dynamic_cast<GxActionInterval*>(m_pInner->reverse()));
  }

  GxActionInterval* m_pInner = nullptr;
};

class GxEaseExponentialIn : public GxActionEase {
 public:
  static GxEaseExponentialIn* create(GxActionInterval* action);

  GxObject* copyWithZone(GxZone* zone) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  float ease(float time) const override;
};

class GxEaseExponentialOut : public GxActionEase {
 public:
  static GxEaseExponentialOut* create(GxActionInterval* action);

  GxObject* copyWithZone(GxZone* zone) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  float ease(float time) const override;
};

class GxEaseSineIn : public GxActionEase {
 public:
  static GxEaseSineIn* create(GxActionInterval* action);

  GxObject* copyWithZone(GxZone* zone) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  float ease(float time) const override;
};

class GxEaseSineOut : public GxActionEase {
 public:
  static GxEaseSineOut* create(GxActionInterval* action);

  GxObject* copyWithZone(GxZone* zone) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  float ease(float time) const override;
};

// An elastic curve with a period.
class GxEaseElastic : public GxActionEase {
 public:
  GxObject* copyWithZone(GxZone* zone) override;

 protected:
  template <class T>
  static T* createElastic(GxActionInterval* action, float period) {
    T* wrapper = createEase<T>(action);
    if (wrapper) wrapper->m_fPeriod = period;
    return wrapper;
  }

  float m_fPeriod = 0.0f;
};

class GxEaseElasticIn : public GxEaseElastic {
 public:
  static GxEaseElasticIn* create(GxActionInterval* action, float period);

  GxObject* copyWithZone(GxZone* zone) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  float ease(float time) const override;
};

class GxEaseElasticOut : public GxEaseElastic {
 public:
  static GxEaseElasticOut* create(GxActionInterval* action, float period);

  GxObject* copyWithZone(GxZone* zone) override;
  GxFiniteTimeAction* reverse() override;

 protected:
  float ease(float time) const override;
};

}  // namespace gx
