#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace holdout::Qovi::Runtime::Game {

/// A typed key-value store. A key that is missing or cannot be read gives the default.
class IDataSystemBase {
public:
    virtual ~IDataSystemBase() = default;

    virtual void Set(std::string_view key, int value) = 0;
    virtual void Set(std::string_view key, std::int64_t value) = 0;
    virtual void Set(std::string_view key, float value) = 0;
    virtual void Set(std::string_view key, double value) = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Set(std::string_view key, bool value) = 0;

    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual double GetDouble(std::string_view key, double defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool HasKey(std::string_view key) = 0;
    /// Keeps a value that cannot be read under a side key, with one error line.
    virtual void SetAside(std::string_view key) = 0;
};

/// Keeps the values in the engine's preference store: a bool as 1 or 0, a long or a double as decimal text.
class PrefsDataSystem final : public IDataSystemBase {
public:
    void Set(std::string_view key, int value) override;
    void Set(std::string_view key, std::int64_t value) override;
    void Set(std::string_view key, float value) override;
    void Set(std::string_view key, double value) override;
    void Set(std::string_view key, std::string_view value) override;
    void Set(std::string_view key, bool value) override;

    int GetInt(std::string_view key, int defaultValue) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    double GetDouble(std::string_view key, double defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool GetBool(std::string_view key, bool defaultValue) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool HasKey(std::string_view key) override;
    void SetAside(std::string_view key) override;
};

} // namespace holdout::Qovi::Runtime::Game
