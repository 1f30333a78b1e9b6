#pragma once

#include "reliability/DriverTree.h"

#include <gtest/gtest.h>

// Cases that share one tree: copying the resources once keeps the suite quick, and each case
// puts back what it damaged.
template <typename Case> class TreeSuite : public testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() { tree_ = new DriverTree(); }
    static void TearDownTestSuite() {
        delete tree_;
        tree_ = nullptr;
    }
    static inline DriverTree* tree_ = nullptr;
};
