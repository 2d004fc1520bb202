#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace holdout::playtest {

/// Takes the gallery's pictures, and notes the texts and controls in them that are clipped or too small.
class Album {
public:
    /// Without a folder it only looks. With `only`, it leaves out the pictures whose names do not contain that.
    Album(std::filesystem::path folder, std::string only);

    bool Wants(const std::string& name) const { return name.find(_only) != std::string::npos; }
    /// Waits for entrance animations to settle, and then takes `<name>.png`.
    void Snap(const std::string& name, double settleSeconds = 0.8);
    /// In mid-animation or mid-fight, where sizes and places are not final: no waiting and no fault-finding.
    /// A name that is taken again keeps the later picture.
    void SnapNow(const std::string& name);

    const std::vector<std::string>& Pictures() const { return _pictures; }
    const std::set<std::string>& PanelsSeen() const { return _panels; }
    std::vector<std::string> problems;

private:
    std::filesystem::path _folder;
    std::string _only;
    std::vector<std::string> _pictures;
    std::set<std::string> _panels;
};

} // namespace holdout::playtest
