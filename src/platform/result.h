#pragma once
// Result<T>: the value of an operation that can fail in an expected way (network, files, certificates,
// archives, bad documents), or the error text that says why. Callers must look at it; VILMORA_TRY
// hands a failure on to the caller in one line:
//
//     platform::Result<Jogodata> lerJogo(...) {
//         const std::string texto = VILMORA_TRY(storage.readText(file)); // returns the error if any
//         VILMORA_TRY(dentroDoLimite(Documento::InfoJogo, texto));
//         ...
//     }

#include "platform/check.h"

#include <string>
#include <utility>
#include <variant>

namespace platform {

// What went wrong, for the caller to decide on; the message is for people and logs.
struct Error {
    enum class Kind {
        Io,          // a read or write of our own files failed
        NotFound,    // what was asked for is not there
        Corrupt,     // a document or archive is damaged or malformed
        TooLarge,    // over a size, count or ratio bound
        Certificate, // a peer's certificate was refused
        Network,     // the connection failed, timed out or answered an error
        WrongGame,   // a package belongs to another game than the one asked for
        Refused,     // the operation is not allowed (a path outside its folder, a permission)
    };
    std::string message;
    Kind kind = Kind::Io;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        VILMORA_CHECK(ok());
        return std::get<T>(m_state);
    }
    const T& value() const&
    {
        VILMORA_CHECK(ok());
        return std::get<T>(m_state);
    }
    T&& value() &&
    {
        VILMORA_CHECK(ok());
        return std::get<T>(std::move(m_state));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const
    {
        VILMORA_CHECK(!ok());
        return std::get<Error>(m_state);
    }
    const std::string& message() const { return error().message; }
    Error::Kind kind() const { return error().kind; }

    // The value, moved out; what VILMORA_TRY yields.
    T release() && { return std::move(*this).value(); }

private:
    std::variant<T, Error> m_state;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Error& error() const
    {
        VILMORA_CHECK(m_failed);
        return m_error;
    }
    const std::string& message() const { return error().message; }
    Error::Kind kind() const { return error().kind; }
    void release() && {}

private:
    Error m_error;
    bool m_failed = false;
};

inline Result<void> success() { return {}; }

} // namespace platform

// Evaluates a Result; on failure returns its error from the enclosing function (whose own Result type
// may differ), else yields the value (nothing for Result<void>). Not for coroutines: they co_return.
#define VILMORA_TRY(expression)                                                                  \
    __extension__({                                                                              \
        auto&& vilmoraTryResult = (expression);                                                  \
        if (!vilmoraTryResult.ok())                                                              \
            return vilmoraTryResult.error();                                                     \
        std::move(vilmoraTryResult).release();                                                   \
    })
