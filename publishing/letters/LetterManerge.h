#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The rest of the list line after the sender's name, the contract's title, the offer's text and the letter's code.
using LetterTemplate = std::array<std::string, 4>;

/// The text resource "Letter": one template for each kind of contract.
struct Letters {
    LetterTemplate Qianyue;
    LetterTemplate Shangjia;
    LetterTemplate Chuban;
    LetterTemplate TV;
    LetterTemplate Movie;
};

/// One letter in the mailbox.
struct Letterlist {
    /// The sender.
    std::string Jia;
    /// Who is to sign.
    std::string Yi;
    /// Its line in the letter window.
    std::string Letterbox;
    std::string Title;
    std::string Xinxi;
};

/// The mailbox: the contract offers that wait for a signature, the icon that slides in while there are any, and the
/// window that lists them.
class LetterManerge : public Component {
public:
    static inline Handle<LetterManerge> S;

    static void Describe(TypeBuilder<LetterManerge>& type);
    void OnCreate() override;
    void OnFrame() override;

    /// A letter arrives, with a ticker line and a sound.
    void LetterNew(const LetterTemplate& letters, const std::string& Jia, const std::string& Yi);
    /// Adds a letter silently, and leaves Lelist alone.
    void CreatLetter(const LetterTemplate& letter, const std::string& Jia, const std::string& Yi);
    /// After a load: adds a letter for each code in Lelist. `site` is the website of the book in progress.
    void RestoreLetters(const std::string& site, const std::string& penName);
    /// Takes the letter in that row out of LetterList.
    void DeleteLetter(std::size_t row);
    /// Drops every letter and every code, as the end of a book does.
    void DiscardLetters();
    int Letter_num() const { return static_cast<int>(LetterList.size()); }

    void OpenLetterList();
    void CloseLetterList();
    /// Closes the window and opens it again.
    void UpdateLetter();

    Letters Letterjson;
    /// The codes of the waiting letters, oldest first; this is what is saved.
    std::vector<std::string> Lelist;
    std::vector<Letterlist> LetterList;

private:
    void MakeList();
    void ShowCount();

    TemplateName Letter_Pre;
    TemplateName LetterLong;
    Handle<Node> Letter;
    Handle<Label> LetterNum;
    Handle<Node> window_;
    /// How far the icon is to the right of its place.
    float speed = 0;
};

} // namespace ink
