// The precompiled header of the test executables: the shared one and GoogleTest.
#pragma once

#include "pch/sarvel_pch.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
