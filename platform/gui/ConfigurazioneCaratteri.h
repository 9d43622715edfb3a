// The system's font configuration, read on another core while a program
// starts up.
//
// The first text a program measures makes the font library read its whole
// configuration: some hundred files of rules, several milliseconds that the
// window's construction would otherwise wait for. Started before the
// application object, the reading overlaps Qt's own start-up; the library
// keeps what it read for the text layer to use.
#pragma once

#include <thread>

namespace platform {

class ConfigurazioneCaratteri {
public:
    /// Starts the reading; before the application object, which sets the C
    /// library's locale from the environment, as this does first.
    ConfigurazioneCaratteri();
    /// Waits for the reading, as Attendi.
    ~ConfigurazioneCaratteri();
    ConfigurazioneCaratteri(const ConfigurazioneCaratteri&) = delete;
    ConfigurazioneCaratteri& operator=(const ConfigurazioneCaratteri&) = delete;

    /// Waits until the configuration is read (at once when it already is).
    /// Called before the first window is made, so that the text layer never
    /// reads it a second time in parallel.
    void Attendi();

private:
    std::thread lettore_;
};

}  // namespace platform
