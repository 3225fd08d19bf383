<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Fusionskalibrierung durchführen?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Fusionskalibrierung</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsanpassung</translation>
    </message>
</context>
</TS>
