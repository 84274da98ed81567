// Version and build date of this program (also the controller server's own).
// The version comes from the build (the project version in CMakeLists.txt).
#pragma once

#include "zt_build_version.h"

constexpr const char k_zt_version[] = ZT_BUILD_VERSION_TEXT;
// Major and minor only, as in window titles.
constexpr const char k_zt_version_short[] = ZT_BUILD_VERSION_SHORT;
constexpr const char k_zt_build_date[] = "06.04.2022";
