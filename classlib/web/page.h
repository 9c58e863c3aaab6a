#pragma once

// The page's side of the backend, in page.js: it builds and updates the DOM and reports
// input. Element ids are chosen here; each window and control has one, and its events
// come back as that id. Strings are UTF-8, sizes CSS pixels.

extern "C" {

// One line of text in that CSS font, as a block of the page lays it out.
int classlib_page_line_height(const char* font);
// The screen's density as the DPI rule takes it: CSS's 96, more on a touch screen.
int classlib_page_pixels_per_inch();
// The decimal number in those bytes, as the page's engine reads one.
double classlib_page_number(const char* text, int length);

void classlib_page_create_form(int id, const char* name, const char* caption, int width, int height,
                               const char* color);
void classlib_page_set_font(int id, const char* font, const char* decoration, const char* color);
void classlib_page_show(int id);
void classlib_page_hide(int id);
void classlib_page_add_button(int form, int id, const char* name, const char* caption, int left,
                              int top, int width, int height);
void classlib_page_place(int id, int left, int top, int width, int height);
void classlib_page_remove(int id);
// Windows made afterwards show the page's icon in their caption bar.
void classlib_page_use_icon();

// Suspends the program until the page reports input: the id of the clicked button, or
// of the window whose close box was pressed. The page takes input only while this waits.
int classlib_page_next_event();
// Shows a modal box and suspends the program until it is dismissed.
void classlib_page_show_box(int error, const char* caption, const char* text);
}
