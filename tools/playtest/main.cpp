/*
 * Turns the command line into one run of the game. Run declares the shared options and a
 * subcommand for each mode; parsing fills the variables and then calls the chosen mode, whose JSON
 * result is kept, printed as one line and turned into the exit code. The script mode writes its
 * own output and leaves no result. Exceptions that escape a mode end in main, which reports them
 * as JSON too, so a caller can read standard output in either case.
 */
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "playtest/Modes.h"
#include "playtest/driver/Failure.h"

namespace holdout::playtest {
namespace {

Vec2i ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    Vec2i size{0};
    char by = 0;
    // A part that cannot be read leaves its mark in the checks: "750" leaves `by` at 0, and "750x"
    // leaves the height below 1.
    stream >> size.x >> by >> size.y;
    if (by != 'x' || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargest) {
        throw Failure("{} is not a size like 750x1334", text);
    }
    return size;
}

// The callbacks keep a reference to `options` and write to it during parsing, so it must outlive
// the parse.
void AddSharedOptions(CLI::App& program, Options& options) {
    using Text = const std::string&;
    program.add_option("--profile", options.profile,
                       "The folder of the saved game; otherwise a new one that is not kept");
    program.add_option("--assets", options.assets, "The folder of the tables, levels, skeletons and sounds");
    program.add_option("--seed", options.seed)->capture_default_str();
    program.add_option("--utc", options.utc, "The wall clock at the start")->capture_default_str();
    program.add_option_function<std::string>(
        "--size", [&](Text size) { options.size = ParseSize(size); }, "Like 750x1334");
    program.add_option_function<std::string>("--ads", [&](Text ads) { options.refuseAds = ads == "refuse"; })
        ->check(CLI::IsMember({"grant", "refuse"}));
}

int Run(int argc, char** argv) {
    CLI::App program("Drives the real game without a window; see docs/playtest.md");
    // Exactly one mode is required. Fallthrough lets the shared options stand after its name too,
    // as in "monkey --seed 3".
    program.require_subcommand(1)->fallthrough();
    Options options;
    AddSharedOptions(program, options);

    std::optional<Json> result;
    // The mode runs inside the parse, once the options are read. The `run` lambdas therefore
    // capture their variables by reference: a copy would hold the defaults from before parsing.
    const auto mode = [&](const char* name, const char* purpose, std::function<Json()> run) {
        return program.add_subcommand(name, purpose)->callback([&result, run] { result = run(); });
    };

    program.add_subcommand("script", "Runs the commands of standard input")->callback([&] {
        RunScript(options, std::cin, std::cout);
    });
    mode("check", "Validates the assets", [&] { return RunCheck(options); });

    std::string folder, only;
    auto* gallery = mode("gallery", "Takes pictures of everything", [&] { return RunGallery(options, folder, only); });
    gallery->add_option("folder", folder)->required();
    gallery->add_option("--only", only, "Only the pictures whose names contain this");

    double minutes = 5;
    Stage stage = Stage::Empty;
    const std::map<std::string, Stage> stages{
        {"empty", Stage::Empty}, {"beginner", Stage::Beginner}, {"mid", Stage::MidGame}, {"rich", Stage::Rich}};
    auto* monkey = mode("monkey", "Plays at random", [&] { return RunMonkey(options, stage, minutes); });
    monkey->add_option("--minutes", minutes, "Of game time")->capture_default_str();
    monkey->add_option("--start", stage, "What to add to the profile first")
        ->transform(CLI::CheckedTransformer(stages));

    CampaignOptions career;
    // Each day is printed and flushed as it ends, so a long career can be followed; the final
    // result comes as a line after them.
    const auto printDay = [](const Json& day) { std::cout << LineOf(day) << std::endl; };
    auto* campaign =
        mode("campaign", "Plays a new player's career", [&] { return RunCampaign(options, career, printDay); });
    campaign->add_option("--days", career.days, "Stops after so many")->capture_default_str();
    campaign->add_option("--keep", career.keepFolder, "Where to write the loadouts at the levels of --keep-at");
    campaign->add_option("--keep-at", career.keepLevels)->delimiter(',')->capture_default_str();

    int zombies = 300;
    std::string picture;
    auto* bench = mode("bench", "Times a frame in a crowd", [&] { return RunBench(options, zombies, picture); });
    bench->add_option("--zombies", zombies)->capture_default_str();
    bench->add_option("--picture", picture, "Where to write the last frame");

    // On a bad command line or --help this returns from Run with the parser's own exit code.
    CLI11_PARSE(program, argc, argv);
    if (!result) return EXIT_SUCCESS;
    std::cout << LineOf(*result) << std::endl;
    return result->at("ok") == true ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace holdout::playtest

// The inner try answers ordinary exceptions with a JSON line. The outer one takes whatever is
// left, including a throw while that line is being written, and only logs it.
int main(int argc, char** argv) try {
    using namespace holdout::playtest;
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::cout << LineOf({{"ok", false}, {"error", failure.what()}}) << std::endl;
        return EXIT_FAILURE;
    }
} catch (...) {
    engine::Log::CurrentException();
    return EXIT_FAILURE;
}
