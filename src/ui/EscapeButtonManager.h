// The back key: a stack of pending back actions rebuilt at every scene load; a press delivers the top
// one as a named message and then ignores the key for 2 seconds.
#pragma once

#include <stack>
#include <string>

#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

// Whether the back key is off, in the dump.
struct EscapeButtonManagerFields {
    bool bDisableEsc = false;
    TR_DUMP_FIELDS(EscapeButtonManagerFields, bDisableEsc)
};

class EscapeButtonManager : public tr::Component, public EscapeButtonManagerFields {
public:
    TR_COMPONENT(EscapeButtonManager);

    // The class's shared state in one place; a fresh Statics is the program-start state.
    struct Statics {
        std::stack<std::string> EscapeButonFunctionStack;
        TR_DUMP_FIELDS(Statics, EscapeButonFunctionStack)
    };
    static Statics statics;
    static inline std::stack<std::string>& EscapeButonFunctionStack = statics.EscapeButonFunctionStack;

    // Pushes functionName, or functionName + "*" + functionParam when a parameter is given.
    static void AddEscapeButonFunction(const std::string& functionName,
                                       const std::string& functionParam = "");

    void OnStart() override;
    void OnUpdate() override;
    void OnSceneLoaded(const std::string& scene) override;
    tr::Routine DisableEsc();

    void DumpFields(nlohmann::json& out) const override;

private:
    void Dispatch();
};
