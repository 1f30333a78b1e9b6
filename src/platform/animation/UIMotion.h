#pragma once

// Something that moves by itself between input events: a coasting scroll, a row snapping open,
// a fading scroll indicator, a press waiting to highlight. While one runs, the host steps all of
// them to each frame's media time (a script to the time it waits for); when none runs the host
// has no frame timer at all.
class UIMotion {
  public:
    UIMotion() = default;
    UIMotion(const UIMotion&) = delete;
    UIMotion& operator=(const UIMotion&) = delete;
    virtual ~UIMotion();

    // Moves to media time `now`; answers whether it still moves afterwards.
    virtual bool stepTo(double now) = 0;

    static bool anyRunning();
    // Steps every running motion to `now`, dropping those that came to rest.
    static void stepAllTo(double now);

  protected:
    void startMoving();
    void stopMoving();
};
