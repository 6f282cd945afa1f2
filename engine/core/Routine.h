#pragma once
// Resumable routines on C++20 coroutines. A routine yields instructions that its scheduler reads:
//
//   kibo::Routine Blink::run() {
//       co_await kibo::WaitForSeconds{0.5};
//       co_await kibo::NextFrame{};
//       co_await kibo::EndOfFrame{};
//       co_await kibo::WaitUntil{[this] { return ready; }};
//       co_await otherRoutine();          // runs a nested routine to its end
//   }
//
// A routine written as a lambda must not capture anything it needs after its first suspension: the
// lambda object is gone by then. Member functions (capturing this) and free functions with value
// parameters are safe.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace kibo {

class Routine;

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    double seconds = 0;
};
struct WaitForSecondsRealtime {
    double seconds = 0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
// Waits until another started routine has ended.
struct WaitForRoutine {
    std::uint64_t routineId = 0;
};
struct NestedRoutine {
    std::shared_ptr<Routine> routine;
};

using Instruction = std::variant<NextFrame, EndOfFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
                                 WaitForRoutine, NestedRoutine>;

class Routine {
public:
    struct promise_type {
        Instruction current = NextFrame{};
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class I>
        auto await_transform(I instruction) {
            current = Instruction(std::move(instruction));
            return std::suspend_always{};
        }
        auto await_transform(struct RoutineHandle handle);
        auto await_transform(Routine nested) {
            current = NestedRoutine{std::make_shared<Routine>(std::move(nested))};
            return std::suspend_always{};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Runs the routine to its next suspension. Returns true when it has more steps; an exception
    // thrown inside the routine is rethrown here and ends it.
    bool step() {
        if (done()) return false;
        handle_.resume();
        if (handle_.promise().error) {
            std::exception_ptr error = std::exchange(handle_.promise().error, nullptr);
            destroy();
            std::rethrow_exception(error);
        }
        return !handle_.done();
    }

    // What the routine yielded at its last suspension.
    const Instruction& current() const { return handle_.promise().current; }
    Instruction takeCurrent() { return std::exchange(handle_.promise().current, Instruction(NextFrame{})); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// A started routine, as returned by Component::startRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Awaiting a started routine's handle waits for it to end.
inline WaitForRoutine waitFor(RoutineHandle handle) { return {handle.id}; }

inline auto Routine::promise_type::await_transform(RoutineHandle handle) {
    current = WaitForRoutine{handle.id};
    return std::suspend_always{};
}

}  // namespace kibo
