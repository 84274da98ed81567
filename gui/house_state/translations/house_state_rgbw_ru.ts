<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_RGBW_SEQU</name>
    <message>
        <source>Animation anzeigen</source>
        <translation>Показывать анимацию</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken vom Typ Hausstatus RGBW Sequenz vorhanden. Legen Sie zuerst eine solche Logik an, um sie dann mit dem Bedienelement zu verknüpfen.</source>
        <translation>Нет логических блоков типа «RGBW-последовательность состояния дома». Сначала создайте такой блок, затем свяжите его с элементом управления.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Текст/линия</translation>
    </message>
    <message>
        <source>Sequ. Nummer</source>
        <translation>Номер посл.</translation>
    </message>
    <message>
        <source>Sequ. Zeit</source>
        <translation>Время посл.</translation>
    </message>
    <message>
        <source>Sequenz start</source>
        <translation>Запуск последовательности</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Weißkanal darstellen</source>
        <translation>Показывать белый канал</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Default</name>
    <message>
        <source>Als def. laden</source>
        <translation>Загрузить по умолч.</translation>
    </message>
    <message>
        <source>Als def. speichern</source>
        <translation>Сохранить по умолч.</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Popup_List</name>
    <message>
        <source>%1 (%2) Sek.</source>
        <translation>%1 (%2) с</translation>
    </message>
    <message>
        <source>%1 Sek.</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Beibehalten</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Сразу</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Плавный переход</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_Popup_Colour_Core</name>
    <message>
        <source>Detail</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Белый</translation>
    </message>
</context>
<context>
    <name>CZT_RGBW_SEQU_Popup_Sequ_Edit</name>
    <message>
        <source>%1 Sek.</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Смена цвета</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Übergangszeit</source>
        <translation>Время перехода</translation>
    </message>
</context>
</TS>
