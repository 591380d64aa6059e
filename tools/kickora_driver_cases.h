// kickora_driver_cases.h: the table of the Kickora e2e cases.
#pragma once
#include <vector>

#include "tools/kickora_driver_support.h"

const std::vector<CCaseEntry>& Cases();
