#pragma once

#include <string>
#include <vector>

#include "gx/base/GxObject.h"

namespace gx::test {

// An object that writes its name to a shared log when it is destroyed, so
// tests can see when and in which order objects die.
class Probe : public GxObject {
 public:
  Probe(std::vector<std::string>* deaths, std::string name)
      : m_pDeaths(deaths), m_sName(std::move(name)) {}
  ~Probe() override {
    if (m_pDeaths) {
      m_pDeaths->push_back(m_sName);
    }
  }
  const std::string& name() const { return m_sName; }

  GxObject* copyWithZone(GxZone*) override { return new Probe(m_pDeaths, m_sName + "'"); }

 protected:
  std::vector<std::string>* m_pDeaths;
  std::string m_sName;
};

}  // namespace gx::test
