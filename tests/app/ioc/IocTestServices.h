#pragma once
// Small services shared by the container tests. They live in a named namespace so messages show
// stable names such as "Vornis.Ioc.Tests.ServiceA".
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ioc/Ioc.h"
#include "platform/core/Disposable.h"

namespace Vornis::Ioc::Tests {

using namespace Vornis::Ioc::ServiceFluentDescriptorExtensions;
using namespace Vornis::Ioc::ServiceProviderExtensions;

class IA {
public:
    virtual ~IA() = default;
    virtual std::string Name() const = 0;
};

class IB {
public:
    virtual ~IB() = default;
    virtual int Value() const = 0;
};

class IC {
public:
    virtual ~IC() = default;
};

class ServiceA : public IA {
public:
    std::string Name() const override { return "A"; }
};

class ServiceA2 : public IA {
public:
    std::string Name() const override { return "A2"; }
};

class ServiceB : public IB {
public:
    int Value() const override { return 7; }
};

// IB is a second base, so a pointer to it differs from a pointer to the object.
class Padding {
public:
    virtual ~Padding() = default;
    long long Filler[3] = {1, 2, 3};
};

class MultiService : public Padding, public IA, public IB {
public:
    std::string Name() const override { return "Multi"; }
    int Value() const override { return 42; }
};

class Unrelated {
public:
    virtual ~Unrelated() = default;
};

/// Counts its constructions (reset per test through Reset()).
class Counted : public IC {
public:
    Counted() { ++Constructions; }
    static void Reset() { Constructions = 0; }
    static inline std::atomic<int> Constructions{0};
};

/// Records which constructor the container called.
class Consumer {
public:
    Consumer(std::shared_ptr<IA> a, std::shared_ptr<IB> b) : A(std::move(a)), B(std::move(b)), Used("IA, IB") {}
    explicit Consumer(std::shared_ptr<IA> a) : A(std::move(a)), Used("IA") {}
    explicit Consumer(std::shared_ptr<IB> b) : B(std::move(b)), Used("IB") {}
    Consumer(std::shared_ptr<IA> a, std::shared_ptr<IC> c) : A(std::move(a)), C(std::move(c)), Used("IA, IC") {}
    Consumer() : Used("") {}

    std::shared_ptr<IA> A;
    std::shared_ptr<IB> B;
    std::shared_ptr<IC> C;
    std::string Used;
};

class ICycleA {
public:
    virtual ~ICycleA() = default;
};

class ICycleB {
public:
    virtual ~ICycleB() = default;
};

class CycleA : public ICycleA {
public:
    explicit CycleA(std::shared_ptr<ICycleB>) {}
};

class CycleB : public ICycleB {
public:
    explicit CycleB(std::shared_ptr<ICycleA>) {}
};

class PrivateOnly {
public:
    static std::shared_ptr<PrivateOnly> Create() { return std::shared_ptr<PrivateOnly>(new PrivateOnly()); }

private:
    PrivateOnly() = default;
};

/// Where LoggedDisposable objects record their disposal.
inline std::shared_ptr<std::vector<std::string>>& DisposalLog() {
    static auto log = std::make_shared<std::vector<std::string>>();
    return log;
}

template <int N>
class LoggedDisposable : public Platform::IDisposable, public IC {
public:
    void Dispose() override { DisposalLog()->push_back("D" + std::to_string(N)); }
};

}  // namespace Vornis::Ioc::Tests
