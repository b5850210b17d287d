// The precompiled header of the test executables: the shared one and GoogleTest.
// Not QtTest or GoogleMock: no test uses a matcher, and the few folders that
// drive widgets include <QTest> or <QSignalSpy> themselves. Each header here
// costs every test translation unit the templates its inline functions use.
#pragma once

#include "pch/sarvel_pch.h"

#include <gtest/gtest.h>

// Qt values printed alike in every unit, their comparisons with a literal compiled once.
#include "support/gtest_values.h"
