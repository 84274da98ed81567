<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
      <source>%1 Elemente einfügen?</source>
      <translation>Paste %1 elements?</translation>
    </message>
</context>
</TS>
