// Every test of the game's layers runs with the hooks between the layers wired, as the main scene wires them.
#include <gtest/gtest.h>

#include "scene/hooks/LayerHooks.h"

namespace {

class LayerHooksEnvironment : public ::testing::Environment {
public:
    void SetUp() override { scene::WireLayerHooks(); }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new LayerHooksEnvironment);

}  // namespace
