// The web page's host: the app launches with the page and stays alive after main returns; the
// page hands it driver scripts through two exported functions.
#include "host-web/PageFrames.h"
#include "host-web/PagePictures.h"
#include "platform/application/UIApplicationMain.h"
#include "platform/driver/Driver.h"

#include <emscripten/emscripten.h>
#include <sstream>
#include <string>

namespace {

UIApplication* liveApplication = nullptr;

std::string& lastOutput() {
    static std::string output;
    return output;
}

class PageHost : public ApplicationHost {
  public:
    int run(UIApplication& application) override {
        liveApplication = &application;
        // Control goes back to the browser's event loop; the app and its screens stay alive.
        emscripten_exit_with_live_runtime();
        return 0;
    }
};

std::unique_ptr<ApplicationHost> makePageHost(int, char**, std::string&) {
    preparePageDrawing();
    holdPagePictures();
    return std::make_unique<PageHost>();
}

const ApplicationHostRegistration hostRegistration(makePageHost);

} // namespace

extern "C" {

// Acts out a driver script on the running app (it goes on from where the last one left it)
// and answers the driver's exit status; what the driver said is in dishfolio_driver_output.
EMSCRIPTEN_KEEPALIVE int dishfolio_drive(const char* script) {
    std::ostringstream said;
    if (liveApplication == nullptr) {
        lastOutput() = "the app has not launched\n";
        return Driver::kStepFailed;
    }
    Driver driver(*liveApplication, said);
    std::istringstream lines{std::string(script)};
    const int status = driver.run(lines);
    lastOutput() = said.str();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* dishfolio_driver_output() {
    return lastOutput().c_str();
}
}
