// Shorthands for the styles that the dialog templates share.
#pragma once

#define DIALOG_STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define FIRST_RADIO  WS_GROUP | WS_TABSTOP
#define CHOICE_LIST  LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP | WS_GROUP
#define PICK_LIST    LBS_EXTENDEDSEL | CHOICE_LIST
// A list box that the dialog fills with a number of entries and draws, however many there are.
#define COUNTED LBS_NODATA | LBS_OWNERDRAWFIXED

// Unlike the AUTORADIOBUTTON statement, this leaves the tab stop to the first button of a group.
#define RADIO "Button", BS_AUTORADIOBUTTON

#define PAGE_STYLE DS_CONTROL | WS_CHILD
#define DROP_LIST  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP
#define SWATCH     "Button", BS_OWNERDRAW
