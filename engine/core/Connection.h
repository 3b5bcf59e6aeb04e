#pragma once
// A listener's registration that ends when it goes: an event's Connect returns one, and the
// owner keeps it as a member, so a destroyed owner is never called and nothing is removed by
// hand. Safe when the event goes first (the connection then has nothing left to remove).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto d = std::exchange(disconnect_, {})) d();
  }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// The connections an owner made to one source, ended together (when it stops listening, or when
// it goes): `events += source.Connect(...)`, later `events.DisconnectAll()`.
class Connections {
 public:
  Connections& operator+=(Connection connection) {
    list_.push_back(std::move(connection));
    return *this;
  }
  void DisconnectAll() { std::vector<Connection>().swap(list_); }
  bool Empty() const { return list_.empty(); }

 private:
  std::vector<Connection> list_;
};

}  // namespace engine
