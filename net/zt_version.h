// Version and build date of this program (also the controller server's own).
#pragma once

constexpr const char k_zt_version[] = "2.00007";
constexpr const char k_zt_build_date[] = "06.04.2022";
