<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Настройка совмещения</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Сверхразрешение</translation>
    </message>
</context>
<context>
    <name>MenuScaleFiskel</name>
    <message>
        <source>区间等温</source>
        <translation>Изотерма в интервале</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Изотерма выше</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Изотерма ниже</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Пропорциональный</translation>
    </message>
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
</context>
</TS>
