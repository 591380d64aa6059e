// case_table.h: the table of the Kickora e2e cases.
#pragma once
#include <vector>

#include "tests/e2e/kickora/driver/driver_support.h"

const std::vector<CCaseEntry>& Cases();
