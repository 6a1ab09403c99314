#pragma once

#include <memory>

class PerRunBase {
 public:
  // Forgets every per-run value, newest first. The application calls it as it ends.
  static void ResetAll();

 protected:
  ~PerRunBase() = default;
  void Enlist();
  virtual void Reset() = 0;
};

// A static that belongs to the running Application: made on first use and forgotten when the application ends, so that
// a test or a restart begins clean. Every mutable static of the engine and the game is one of these.
//
//   MoneySystem& MoneySystem::Instance() {
//     static PerRun<MoneySystem> instance;
//     return *instance;
//   }
template <class T>
class PerRun final : PerRunBase {
 public:
  T& operator*() {
    if (!value) {
      value = std::make_unique<T>();
      Enlist();
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  void Reset() override { value.reset(); }

  std::unique_ptr<T> value;
};
