#pragma once

#include "framework/EventManager.h"

namespace holdout {

/// Counts the raises of one event for as long as it lives.
class EventSpy : public Tracked {
public:
    explicit EventSpy(std::string_view eventName) : _eventName(eventName) {
        EventManager::AddListener(_eventName, this, &EventSpy::OnEvent);
    }
    ~EventSpy() override { EventManager::RemoveListener(_eventName, this, &EventSpy::OnEvent); }

    int count = 0;

private:
    void OnEvent() { ++count; }

    std::string_view _eventName;
};

} // namespace holdout
