// The name on card and the card number are typed into the order form and must never leave
// it: not on standard output or error, not in any file, not in the driver's screen prints.
#include "cart/CheckOutForm.h"
#include "platform/driver/Driver.h"
#include "platform/forms/FormViewController.h"
#include "recipe/CartScreenFixture.h"
#include "support/TypedSecrets.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace typedsecrets;

// A fresh directory, removed with everything in it at the end of the test.
struct ScratchDir {
    fs::path path;
    explicit ScratchDir(const char* name) {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer that holds
        // the whole path. If it fails, path stays empty.
        std::string pattern =
            (fs::temp_directory_path() / (std::string("dishfolio-") + name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) {
            path = pattern;
        }
    }
    ~ScratchDir() {
        // The overload with an error code doesn't throw, which matters because an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Runs the driver on the script with its own HOME, TMPDIR and XDG folders, both fresh.
struct IsolatedRun {
    ScratchDir io{"io"};
    ScratchDir home{"home"};
    ScratchDir tmp{"tmp"};
    // Stays -1 if the driver couldn't be started or was ended by a signal, so neither can be
    // mistaken for an exit status of 0.
    int status = -1;
    std::string out, err;

    explicit IsolatedRun(const std::string& script) {
        // The temporary stream is closed at the end of the statement, so the script is fully on
        // disk before the driver opens it.
        std::ofstream(io.path / "script") << script;
        const std::string h = home.path.string();
        // The child gets this list in place of the test's environment, so the folder variables
        // lead it only into directories that are searched or discarded.
        std::vector<std::string> env{"HOME=" + h,
                                     "TMPDIR=" + tmp.path.string(),
                                     "XDG_CONFIG_HOME=" + h + "/.config",
                                     "XDG_CACHE_HOME=" + h + "/.cache",
                                     "XDG_DATA_HOME=" + h + "/.local/share",
                                     "XDG_STATE_HOME=" + h + "/.local/state",
                                     "XDG_RUNTIME_DIR=" + tmp.path.string(),
                                     "LANG=C.UTF-8"};
        // Holds pointers into the strings of env, so env must not change from here until the
        // spawn. The list has to end with a null pointer.
        std::vector<char*> envp;
        for (auto& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string outPath = (io.path / "out").string();
        const std::string errPath = (io.path / "err").string();
        const std::string scriptPath = (io.path / "script").string();
        // These opens take place in the child, as its descriptors 0, 1 and 2, and leave the test's
        // own streams alone.
        posix_spawn_file_actions_addopen(&files, 0, scriptPath.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::string program = DISHFOLIO_DRIVER;
        char* argv[] = {program.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv, envp.data()) == 0) {
            int raw = 0;
            // The outputs are read below only after the driver has ended and written everything.
            waitpid(pid, &raw, 0);
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        posix_spawn_file_actions_destroy(&files);
        out = fileText(outPath);
        err = fileText(errPath);
    }
};

TEST(PaymentSafety, WhatIsTypedIntoThePaymentRowsIsWrittenNowhere) {
    // The two expect lines prove that the texts really reached the form; without them a script
    // that typed nothing would leave no traces and pass. The second Checkout then shows that the
    // number doesn't come back with a new form.
    const IsolatedRun run("tab Cart\n"
                          "tap Checkout\n" +
                          typingLines() + "expect \"" + kName +
                          "\"\n"
                          "expect \"" +
                          kNumber +
                          "\"\n"
                          "back\n"
                          "tap Checkout\n"
                          "expect-not \"" +
                          kNumber +
                          "\"\n"
                          "quit\n");
    ASSERT_EQ(run.status, 0) << "the script must run through for the search to mean anything\n"
                             << run.err;
    EXPECT_EQ(leakedIn(run.out), "") << run.out;
    EXPECT_EQ(leakedIn(run.err), "") << run.err;
    // The io directory is left out of the search because the script in it contains the typed texts
    // itself.
    EXPECT_EQ(leaksInFilesUnder({run.home.path, run.tmp.path}), std::vector<std::string>{});
}

// The driver in-process, on the order form alone: its screen prints and messages, also in
// interactive use, where the screen follows every command.
class DriverOnThePaymentRows : public CartScreenFixture {
  protected:
    // Shows a fresh order form and runs the script on it.
    std::string run(const std::string& script, bool interactive) {
        // A new form for each call, kept in the member so that the test can read what the script
        // typed after the driver is gone.
        form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100, 8.75f, 6);
        auto screen = std::make_shared<FormViewController>();
        screen->formController().setForm(form);
        show(screen);
        std::istringstream in(script);
        std::ostringstream said;
        Driver driver(*UIApplication::sharedApplication(), said, DriverOptions{interactive, {}});
        driver.run(in);
        return said.str();
    }

    std::shared_ptr<CheckOutForm> form;
};

TEST_F(DriverOnThePaymentRows, PrintsAndMessagesNeverRepeatThePaymentText) {
    // The closing expect-not fails on purpose, since the number is on screen at that moment. It
    // brings out the message for unwanted text, which must name the field without quoting what is
    // in it.
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive ? "interactive" : "script");
        const std::string said = run("tap \"Name On Card\"\n"
                                     "type \"" +
                                         kName +
                                         "\"\n"
                                         "tap \"Card Number\"\n"
                                         "type \"" +
                                         kNumber +
                                         "\"\n"
                                         "print\n"
                                         "expect-not \"" +
                                         kNumber + "\"\n",
                                     interactive);
        // Shows that the typing worked, so finding no leak can't simply mean that there was
        // nothing to leak.
        EXPECT_EQ(form->nameOnCard(), kName);
        EXPECT_EQ(form->cardNumber(), kNumber);
        EXPECT_EQ(leakedIn(said), "") << said;
        EXPECT_NE(said.find("textField \"Card Number\" [focused, editing, sensitive]"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("the text is on screen: textField \"Card Number\""), std::string::npos)
            << said;
    }
}

TEST_F(DriverOnThePaymentRows, OtherRowsStillShowWhatWasTyped) {
    const std::string said = run("tap City\ntype \"Springfield\"\nprint\n", false);
    // The counterpart to the test above: an ordinary row prints its text and has no sensitive
    // mark, so the payment texts are missing because of that mark and not because prints leave out
    // all field texts.
    EXPECT_NE(said.find("textField \"City\" text \"Springfield\" [focused, editing]"),
              std::string::npos)
        << said;
}

} // namespace
