#include "account_kit/VelnorLocationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_kit/VelnorLocationMangerDelegate.h"
#include "account_kit/tests/KitFixture.h"

namespace {

// What the host's delegate heard.
class CLocationReceiver : public VelnorLocationMangerDelegate {
 public:
  struct SFinish {
    bool success;
    double latitude, longitude;
  };
  void velnorSDK_locationFinish(bool success, double latitude, double longitude) override {
    finishes.push_back({success, latitude, longitude});
  }
  std::vector<SFinish> finishes;
};

// A device whose location services are on: it remembers how it was started
// and whether it was stopped; the test plays its reports.
struct SFakeDevice {
  int made = 0;
  double distanceFilter = 0;
  VelnorPlatformLocationReceiver* receiver = nullptr;
  bool stopped = false;
};

class CFakeLocation : public VelnorPlatformLocation {
 public:
  explicit CFakeLocation(SFakeDevice& device) : m_device(device) {}
  bool locationServicesEnabled() override { return true; }
  void startUpdatingLocation(double distanceFilter, VelnorPlatformLocationReceiver* receiver) override {
    m_device.distanceFilter = distanceFilter;
    m_device.receiver = receiver;
  }
  void stopUpdatingLocation() override { m_device.stopped = true; }

 private:
  SFakeDevice& m_device;
};

class VelnorLocationManagerTest : public KitFixture {
 protected:
  void TearDown() override {
    VelnorLocationManager& manager = VelnorLocationManager::sharedVelnorLocationManager();
    manager.locationManager.reset();
    manager.delegate = nullptr;
    VelnorPlatformLocation::setMaker(nullptr);
    KitFixture::TearDown();
  }
  void InstallDevice() {
    VelnorPlatformLocation::setMaker([this] {
      ++m_device.made;
      return std::make_unique<CFakeLocation>(m_device);
    });
  }
  VelnorLocationManager& manager() { return VelnorLocationManager::sharedVelnorLocationManager(); }

  CLocationReceiver m_receiver;
  SFakeDevice m_device;
};

// This platform's own location manager finds the services off: the alert
// says so and the host hears nothing.
TEST_F(VelnorLocationManagerTest, WithoutLocationServicesAnAlertAndNoAnswer) {
  manager().velnorSDK_StartLocation(&m_receiver);
  ASSERT_EQ(m_presenter.alerts.size(), 1u);
  EXPECT_EQ(m_presenter.alerts[0].title, "定位失败");
  EXPECT_EQ(m_presenter.alerts[0].message, "您未开启GPS服务，请开启GPS服务。");
  EXPECT_EQ(m_presenter.alerts[0].buttons, std::vector<std::string>{"确认"});
  EXPECT_TRUE(m_receiver.finishes.empty());
}

// The first position ends the fix: it is logged, the updates stop and the
// host hears its coordinate.
TEST_F(VelnorLocationManagerTest, TheFirstPositionEndsTheFix) {
  InstallDevice();
  manager().velnorSDK_StartLocation(&m_receiver);
  EXPECT_EQ(m_device.made, 1);
  EXPECT_EQ(m_device.distanceFilter, 1000);
  ASSERT_EQ(m_device.receiver, &manager());
  testing::internal::CaptureStdout();
  m_device.receiver->locationManagerDidUpdateToLocation({31.25, 121.5, "<+31.25,+121.50>"});
  EXPECT_NE(testing::internal::GetCapturedStdout().find("--------------GPS--newLocation:<+31.25,+121.50>"),
            std::string::npos);
  EXPECT_TRUE(m_device.stopped);
  ASSERT_EQ(m_receiver.finishes.size(), 1u);
  EXPECT_TRUE(m_receiver.finishes[0].success);
  EXPECT_EQ(m_receiver.finishes[0].latitude, 31.25);
  EXPECT_EQ(m_receiver.finishes[0].longitude, 121.5);
  EXPECT_TRUE(m_presenter.alerts.empty());
}

// A failure answers NO with 0 and 0; each start makes a new location manager.
TEST_F(VelnorLocationManagerTest, AFailureAnswersNo) {
  InstallDevice();
  manager().velnorSDK_StartLocation(&m_receiver);
  manager().velnorSDK_StartLocation(&m_receiver);
  EXPECT_EQ(m_device.made, 2);
  m_device.receiver->locationManagerDidFailWithError();
  ASSERT_EQ(m_receiver.finishes.size(), 1u);
  EXPECT_FALSE(m_receiver.finishes[0].success);
  EXPECT_EQ(m_receiver.finishes[0].latitude, 0);
  EXPECT_EQ(m_receiver.finishes[0].longitude, 0);
}

}  // namespace
