#pragma once

// The unit direction of a yaw angle (radians, 0 pointing along +y).
void GEG_CalcDirFromYaw(float& dx, float& dy, float yaw);
