// What the page tells a visitor whose load failed about serving its files: the web zip's
// files, served as its README.txt says, or `make run-web` in the source tree. The backend
// says what failed ("pageloadfailed"); this adds what to do. The build puts it into the
// loader's file, as the legend's script.
(function () {
  'use strict';
  var advice = {
    file: ['Serve the folder with a web server and open the page through it, as the web zip\'s ' +
           'README.txt says; in the source tree, make run-web does so.'],
    answer: ['Put every file of the web zip in the folder the server serves, then reload the page.'],
    damaged: ['Put a fresh copy of the web zip\'s files in the folder the server serves, then reload the page.'],
  };
  document.addEventListener('pageloadfailed', function (e) {
    var lines = advice[e.detail.reason];
    if (lines) e.detail.advice.push.apply(e.detail.advice, lines);
  });
})();
