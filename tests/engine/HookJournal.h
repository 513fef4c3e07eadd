#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

// What happened, in order: "label Hook" lines.
using Journal = std::vector<std::string>;

// Writes each lifecycle hook it receives to a journal. Copies (template
// copies) write to the same journal under the same label.
class HookRecorder : public eng::Component {
public:
    HookRecorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_->push_back(label_ + " " + hook); }
    Journal* journal_;
    std::string label_;
};
