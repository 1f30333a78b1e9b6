#include "host-qt/QtHost.h"

#include "host-qt/Accessibility.h"
#include "host-qt/CommandLine.h"
#include "host-qt/DisplayCheck.h"
#include "host-qt/FirstFlush.h"
#include "host-qt/QtDrawing.h"
#include "host-qt/WindowScript.h"
#include "platform/graphics/IconKit.h"

#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {
std::map<std::string, std::string> processEnvironment() {
    std::map<std::string, std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        if (auto eq = entry.find('='); eq != std::string::npos) {
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
    }
    return env;
}

// While Qt starts, its messages are held back: if it cannot open the display it would abort
// with several lines and advice to reinstall; we say why in one line and exit instead.
// Otherwise they are passed on.
struct StartupMessages {
    static inline QtMessageHandler previous = nullptr;
    static inline std::vector<std::pair<QtMsgType, std::string>> held;

    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtFatalMsg) {
            held.emplace_back(type, message.toStdString());
            return;
        }
        std::vector<std::string> said;
        for (const auto& entry : held) {
            said.push_back(entry.second);
        }
        said.push_back(message.toStdString());
        std::fprintf(stderr, "%s\n", windowFailureReason(said).c_str());
        std::_Exit(1);
    }
    static void release() {
        qInstallMessageHandler(previous);
        for (const auto& [type, text] : held) {
            const QString message = QString::fromStdString(text);
            previous ? previous(type, QMessageLogContext(), message)
                     : void(std::fprintf(stderr, "%s\n", text.c_str()));
        }
        held.clear();
    }
};

} // namespace

QtHost::QtHost(int argc, char** argv, std::optional<std::string> script)
    : argc_(argc), script_(std::move(script)) {
    started_.start();
    StartupMessages::previous = qInstallMessageHandler(StartupMessages::handler);
    qt_ = std::make_unique<QApplication>(argc_, argv);
    StartupMessages::release();
    QGuiApplication::setDesktopFileName(DISHFOLIO_APP_ID);
    installAccessibility();
    // Icons are drawn once, before the window can be resized: with twice the screen's pixels they
    // stay sharp on a phone shown up to twice its size.
    IconKit::setScreenScale(screenScale() * 2);
    setTextMeasure(measuredTextWidth);
}

QtHost::~QtHost() {
    setTextMeasure(nullptr);
    window_.reset();
    qt_.reset();
}

double QtHost::screenScale() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

PhoneWindow& QtHost::window() {
    if (!window_) {
        window_ = std::make_unique<PhoneWindow>();
    }
    return *window_;
}

int QtHost::run(UIApplication&) {
    PhoneWindow& phone = window();
    if (const char* exitAfter = std::getenv(kExitAfterFirstFrame);
        exitAfter && std::string(exitAfter) == "1") {
        phone.setFirstFrameHandler(
            [this] { reportFirstFrameAndExitOnceFlushed("dishfolio", started_); });
    }
    std::unique_ptr<WindowScript> script;
    if (script_) {
        auto file = std::make_unique<std::ifstream>(*script_, std::ios::binary);
        if (!*file) {
            std::fprintf(stderr, "dishfolio: cannot read the script %s\n", script_->c_str());
            return 1;
        }
        script = std::make_unique<WindowScript>(phone, std::move(file));
    }
    phone.show();
    if (script) {
        script->start();
    }
    return QApplication::exec();
}

namespace {
std::unique_ptr<ApplicationHost> makeApplicationHost(int argc, char** argv, std::string& whyNot) {
    CommandLine line =
        readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    switch (line.action) {
    case CommandLine::Action::PrintAndExit:
        std::fputs(line.message.c_str(), stdout);
        std::exit(0);
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n", line.message.c_str());
        std::exit(CommandLine::kUsageError);
    case CommandLine::Action::Run:
        break;
    }
    if (auto reason = missingDisplayReason(processEnvironment()); reason && !line.choosesPlatform) {
        whyNot = *reason;
        return nullptr;
    }
    return std::make_unique<QtHost>(argc, argv, std::move(line.script));
}

const ApplicationHostRegistration hostRegistration(makeApplicationHost);
} // namespace
