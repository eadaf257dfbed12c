/*
 * Writes each request and connect into one shared list of text lines, so a test can check their
 * order across instances as well as their number. An instance points into the fake's list, so the
 * fake must still exist when Connect is called.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/attribution/AttributionService.h"

// An attribution service for tests: records the key of every instance asked for and every connect, in order.
class FakeAttributionService : public engine::AttributionService {
public:
    struct Instance : engine::AttributionInstance {
        std::vector<std::string>* calls = nullptr;
        std::string key;
        void Connect() override { calls->push_back("connect " + key); }
    };

    std::vector<std::string> calls;

    std::shared_ptr<engine::AttributionInstance> GetInstance(const std::string& sdkKey) override {
        calls.push_back("instance " + sdkKey);
        auto instance = std::make_shared<Instance>();
        instance->calls = &calls;
        instance->key = sdkKey;
        return instance;
    }
    int Connects() const {
        int n = 0;
        // rfind from position 0 matches at the start only, so "instance connect" is not counted; a
        // match adds 1.
        for (const auto& c : calls) n += c.rfind("connect ", 0) == 0;
        return n;
    }

    struct Installed {
        std::shared_ptr<FakeAttributionService> fake = std::make_shared<FakeAttributionService>();
        Installed() { engine::AttributionService::Install(fake); }
        ~Installed() { engine::AttributionService::Install(nullptr); }
        FakeAttributionService* operator->() const { return fake.get(); }
    };
};
