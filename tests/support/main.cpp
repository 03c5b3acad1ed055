/*
 * Runs the linked tests with the error listener installed before the first starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/logged_errors.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  test_support::InstallErrorListener();
  return RUN_ALL_TESTS();
}
