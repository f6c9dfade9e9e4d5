/*
 * Runs a location fix through a newly made platform manager and passes the outcome to the stored
 * delegate. The start method registers this object as the receiver, and the platform's callbacks
 * then arrive at the two methods below it.
 */
#include "account_kit/VelnorLocationManager.h"

#include "account_kit/VelnorLocationMangerDelegate.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"

VelnorLocationManager& VelnorLocationManager::sharedVelnorLocationManager() {
  // Never deleted, so the receiver handed to the platform stays valid until the process ends.
  static VelnorLocationManager* manager = new VelnorLocationManager;
  return *manager;
}

void VelnorLocationManager::velnorSDK_StartLocation(VelnorLocationMangerDelegate* receiver) {
  delegate = receiver;
  locationManager = VelnorPlatformLocation::make();
  if (!locationManager->locationServicesEnabled()) {
    VelnorPresenter::shared().showAlert("定位失败", "您未开启GPS服务，请开启GPS服务。", {"确认"}, nullptr);
    return;
  }
  locationManager->startUpdatingLocation(kDistanceFilter, this);
}

void VelnorLocationManager::locationManagerDidUpdateToLocation(const SVelnorLocationFix& fix) {
  VelnorLoger::log("--------------GPS--newLocation:%s", fix.description.c_str());
  // Stopped before the delegate is told: a delegate that starts another fix at once replaces
  // locationManager, and a later stop would hit the new one.
  locationManager->stopUpdatingLocation();
  if (delegate) delegate->velnorSDK_locationFinish(true, fix.latitude, fix.longitude);
}

void VelnorLocationManager::locationManagerDidFailWithError() {
  if (delegate) delegate->velnorSDK_locationFinish(false, 0, 0);
}
