/*
 * Routes three messages, moved, closing and command, through the response table to a handler each;
 * the handlers append what they got to one shared list in order of arrival, so a test can compare
 * the whole sequence.
 */
#include "owner_recorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtTest/QTest>

#include "dialogs/distribution_window.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"

const win::TResponseTable TOwnerRecorder::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnMessage(subwin::kMoved, &TOwnerRecorder::EvMoved),
     win::OnMessage(subwin::kClosing, &TOwnerRecorder::EvClosing),
     win::OnMessage(win::WM_COMMAND, &TOwnerRecorder::EvCommand)}};

TOwnerRecorder::TOwnerRecorder() : TFrameWindow(nullptr, "owner") {
  Attr.style = win::WS_SYSMENU;
  Attr.x = 0;
  Attr.y = 0;
  Attr.w = 640;
  Attr.h = 480;
}

// The handlers get only the two parameters, so each passes its own message number. The sender of a
// sent message gets 0 back.
win::LRESULT TOwnerRecorder::Record(win::WPARAM wParam, win::LPARAM lParam, unsigned message) {
  received.push_back({message, wParam, lParam});
  return 0;
}

win::LRESULT TOwnerRecorder::EvMoved(win::WPARAM wParam, win::LPARAM lParam) {
  return Record(wParam, lParam, subwin::kMoved);
}

win::LRESULT TOwnerRecorder::EvClosing(win::WPARAM wParam, win::LPARAM lParam) {
  return Record(wParam, lParam, subwin::kClosing);
}

win::LRESULT TOwnerRecorder::EvCommand(win::WPARAM wParam, win::LPARAM lParam) {
  return Record(wParam, lParam, win::WM_COMMAND);
}
