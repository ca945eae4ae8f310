#pragma once

#include "menus/buttons/new_content.h"

/// Gives a button a badge for content that has not been seen, and blocks it while there is no content at all.
template <class Base>
class WithNewContent : public Base {
public:
    void OnAddedToHudManager() override {
        Base::OnAddedToHudManager();
        const NewContent content = Content();
        mBlocked = content.isBlocked;
        this->isTouchable = !mBlocked;
        ShowBadge(this->Owner(), content.isUnviewed);
    }

    void OnRemovedFromHudManager() override {
        Base::OnRemovedFromHudManager();
        ShowBadge(this->Owner(), false);
    }

    void Reset() override {
        Base::Reset();
        if (mBlocked && this->isAddedToHudManager) ShowBlocked();
    }

protected:
    virtual NewContent Content() const = 0;
    virtual void ShowBlocked() { this->ForceHide(); }

private:
    bool mBlocked = false;
};
