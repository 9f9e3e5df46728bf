// LDebug: a logger for developers that colours message headers, each header text keeping the
// colour it was first given. Only development builds print; in a release build the calls do
// nothing (arguments without side effects are optimised away with them).
#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/type_name.h"

namespace DIderazodu {

#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
// The constant exists in both kinds of build, so the methods can test it with if constexpr instead
// of repeating the #ifdef.
inline constexpr bool kDevelopmentBuild = true;
#endif

class LDebug {
public:
    using Color = std::optional<engine::Color>;  // sRGB 0..1 channels

    template <class M>
    static void Log(const M& message, Color color = {}) {
        // In a release build this statement is discarded before Text is instantiated, so a message
        // type that fmt cannot format fails to compile in development builds only.
        if constexpr (kDevelopmentBuild) Write(engine::LogLevel::Info, Plain(Text(message), color));
    }
    template <class M>
    static void LogWarning(const M& message, Color color = {}) {
        if constexpr (kDevelopmentBuild)
            Write(engine::LogLevel::Warning, Plain(Text(message), color));
    }
    template <class M>
    static void LogError(const M& message, Color color = {}) {
        if constexpr (kDevelopmentBuild)
            Write(engine::LogLevel::Error, Plain(Text(message), color));
    }

    // The colour has no default here, so a call with two arguments is a message and its colour,
    // not a header and a message. Pass {} to let the header's own colour be used.
    template <class H, class M>
    static void Log(const H& header, const M& message, Color headerColor) {
        if constexpr (kDevelopmentBuild)
            Write(engine::LogLevel::Info, Headed(Text(header), Text(message), headerColor));
    }
    template <class H, class M>
    static void LogWarning(const H& header, const M& message, Color headerColor) {
        if constexpr (kDevelopmentBuild)
            Write(engine::LogLevel::Warning, Headed(Text(header), Text(message), headerColor));
    }
    template <class H, class M>
    static void LogError(const H& header, const M& message, Color headerColor) {
        if constexpr (kDevelopmentBuild)
            Write(engine::LogLevel::Error, Headed(Text(header), Text(message), headerColor));
    }

    template <class T, class M>
    static void Log(const M& message, Color headerColor = {}) {
        // Three arguments select the overload with a header. An empty headerColor makes Headed
        // look up the type's colour, or assign one at its first use.
        Log(TypeHeader<T>(), message, headerColor);
    }
    template <class T, class M>
    static void LogWarning(const M& message, Color headerColor = {}) {
        LogWarning(TypeHeader<T>(), message, headerColor);
    }
    template <class T, class M>
    static void LogError(const M& message, Color headerColor = {}) {
        LogError(TypeHeader<T>(), message, headerColor);
    }

    // The colour a header gets, as RRGGBB.
    static std::string HeaderColor(const std::string& header);
    static std::string Hex(engine::Color c);
    // The colour applies to the header in brackets; the message stays uncoloured.
    static std::string Headed(const std::string& header, const std::string& message, Color color);
    static std::string Plain(const std::string& message, Color color);

    // Start and step are in turns of hue. Changing them affects headers not yet seen, since
    // colours already given are kept in the dictionary.
    static inline float s_headerColorStepStart = 0.5f;
    static inline float s_headerColorStep = 0.075f;
    // Goes up when a header gets an automatic colour, so the colours depend on the order in which
    // headers are first logged.
    static inline int s_headerColorCount = 0;
    // An entry put in beforehand fixes that header's colour without using up a step.
    static inline std::map<std::string, engine::Color> s_headerColorDict;

private:
    template <class T>
    static std::string TypeHeader() {
        return engine::DottedName(engine::TypeName<T>());
    }
    template <class V>
    static std::string Text(const V& v) {
        // The value goes in as an argument, not as the format string, so braces in a message are
        // printed as they are.
        return fmt::format("{}", v);
    }
    static void Write(engine::LogLevel level, const std::string& text) {
        engine::log::Write(level, text);
    }
};

}  // namespace DIderazodu
